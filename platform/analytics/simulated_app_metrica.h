#pragma once

// The app-metrics SDK as this platform plays it. It refuses, with an error line, what
// the service would: a report before a successful activation, an activation without a
// valid application key (a UUID such as "01234567-89ab-cdef-0123-456789abcdef"), an
// event without a name, event parameters that are not a JSON object, a revenue whose
// currency is no ISO 4217 code or whose purchase quantity is not positive, an error
// report without a message. Accepted calls go to the trail
// <data dir>/analytics/app_metrica.jsonl; a purchase's receipt is recorded by its size
// only, never its content. With the configuration's Logs set, each accepted call is
// also an info line. Session pauses and resumes before activation have no session to
// act on and are ignored.
//
//   Platform::Analytics::SimulatedAppMetrica::Install(application);

#include <memory>
#include <string_view>

#include "engine/core/engine_module.h"
#include "platform/analytics/analytics_trail.h"
#include "platform/analytics/app_metrica.h"

namespace Platform::Analytics {

class SimulatedAppMetrica final : public AppMetrica {
 public:
  static constexpr std::string_view kTrailFile = "app_metrica.jsonl";

  // Makes it AppMetrica::Current(), with its trail in the host's data folder, until the
  // application ends.
  static std::shared_ptr<SimulatedAppMetrica> Install(Engine::IModuleHost& host);

  // Without a trail it checks every call and records none.
  explicit SimulatedAppMetrica(std::shared_ptr<AnalyticsTrail> trail = nullptr) : _trail(std::move(trail)) {}

  bool Activate(const AppMetricaConfig& config) override;
  void ReportEvent(std::string_view name) override;
  void ReportEvent(std::string_view name, const Engine::Json& parameters) override;
  void ReportAdRevenue(const AppMetricaAdRevenue& revenue) override;
  void ReportRevenue(const AppMetricaRevenue& revenue) override;
  void ReportError(std::string_view message, std::string_view stackTrace) override;
  void PauseSession() override;
  void ResumeSession() override;

  bool IsActivated() const { return _activated; }

 private:
  // False, after the error line, when the SDK is not activated.
  bool Accepts(std::string_view call);
  void Refuse(std::string_view call, std::string_view why);
  void Record(std::string_view call, std::string_view name, const Engine::Json& parameters);

  std::shared_ptr<AnalyticsTrail> _trail;
  bool _activated = false;
  AppMetricaConfig _config;
};

}  // namespace Platform::Analytics
