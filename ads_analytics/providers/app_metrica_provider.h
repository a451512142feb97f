#pragma once

// Analytics events to the app-metrics SDK, which it activates when it is created: named
// and JSON events as they are, ad revenue with the SDK's ad type, purchases in micros, its session paused and resumed
// with the application, and, with CrashReporting, every error that escaped the code that raised it reported as an error
// with where it escaped. When the SDK refuses the activation (a placeholder key), its one
// line says so and the provider reports nothing more to it.

#include <string>
#include <string_view>

#include "ads_analytics/analytics/analytics_provider_base.h"
#include "ads_analytics/analytics/analytics_settings.h"
#include "engine/console/log_message_type.h"

namespace Kivo::Services::Analytics {

class AppMetricaProvider final : public AnalyticsProviderBase {
 public:
  AppMetricaProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings);

  void Pause(bool isPause) override;
  void Destroy() override;

 protected:
  void HandleSendEvent(const std::string& name) override;
  void HandleSendEventJson(const std::string& name, const Engine::Json& parameters) override;
  void HandleSendAdRevenue(const Mediation::AdRevenueData& data) override;
  // A price that is no decimal number, or too large for 64-bit micros, is an error line
  // and nothing is reported.
  void HandleSendPurchaseRevenue(const PurchaseRevenueData& data) override;

 private:
  void HandleLogMessage(std::string_view condition, std::string_view stackTrace, Engine::LogMessageType type);

  const AppMetricaProviderSettings& _appMetricaSettings;
  const bool _debug;
  bool _activated = false;
};

}  // namespace Kivo::Services::Analytics
