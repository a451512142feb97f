#pragma once

// The door to the app-metrics SDK: activate it once, then report events (by name, or
// with a JSON object of parameters, read once by the caller; the real SDK is handed its
// text), ad revenue, purchases and errors, and pause and resume its session with the
// application. The installed SDK serves; until one is, the
// simulated SDK checks every call and records none (SimulatedAppMetrica::Install gives
// it a trail).
//
//   auto& metrics = Platform::Analytics::AppMetrica::Current();
//   metrics.Activate({.ApiKey = settings.ApiKey});
//   metrics.ReportEvent("RewardedAdData", Engine::Json{{"Count", 2}});

#include <memory>
#include <string_view>

#include "engine/serialization/json.h"
#include "platform/analytics/app_metrica_config.h"
#include "platform/analytics/app_metrica_revenue.h"

namespace Platform::Analytics {

class AppMetrica {
 public:
  virtual ~AppMetrica() = default;

  // False when the SDK refused the configuration (it has said why): it then takes no
  // report at all.
  virtual bool Activate(const AppMetricaConfig& config) = 0;
  virtual void ReportEvent(std::string_view name) = 0;
  // `parameters`: a JSON object, one member per parameter.
  virtual void ReportEvent(std::string_view name, const Engine::Json& parameters) = 0;
  virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
  virtual void ReportRevenue(const AppMetricaRevenue& revenue) = 0;
  virtual void ReportError(std::string_view message, std::string_view stackTrace) = 0;
  virtual void PauseSession() = 0;
  virtual void ResumeSession() = 0;

  static AppMetrica& Current();
  // nullptr puts the default back.
  static void SetCurrent(std::shared_ptr<AppMetrica> metrics);
};

}  // namespace Platform::Analytics
