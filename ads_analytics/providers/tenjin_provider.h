#pragma once

// The attribution service this platform does not have: every event it is given is one
// not-supported debug line.

#include <string>

#include "ads_analytics/analytics/analytics_provider_base.h"
#include "ads_analytics/analytics/analytics_settings.h"

namespace Kivo::Services::Analytics {

class TenjinProvider final : public AnalyticsProviderBase {
 public:
  TenjinProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings);

 protected:
  void HandleSendEvent(const std::string& name) override;
  void HandleSendEventJson(const std::string& name, const Engine::Json& parameters) override;
  void HandleSendAdRevenue(const Mediation::AdRevenueData& data) override;
  void HandleSendPurchaseRevenue(const PurchaseRevenueData& data) override;

 private:
  void LogNotSupported();

  const bool _debug;
};

}  // namespace Kivo::Services::Analytics
