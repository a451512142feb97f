#pragma once

// Firebase Analytics as this platform plays it: each event is checked the way the
// service documents (see firebase_naming_rules.h) and what it would refuse is an error
// line. An event with a bad name is dropped; a parameter with a bad name or a too long
// text, and the parameters past the 25th, are dropped from an event that is still
// logged, which then carries "firebase_error" (the service's error code: 3 bad name,
// 4 value too long, 5 too many parameters) and "firebase_error_value" (the parameter's
// name) for the first such fault, as the service adds them. Logged events go to the
// trail <data dir>/analytics/firebase_analytics.jsonl.
//
//   Platform::Analytics::SimulatedFirebaseAnalytics::Install(application);

#include <memory>

#include "engine/core/engine_module.h"
#include "platform/analytics/analytics_trail.h"
#include "platform/analytics/firebase_analytics.h"

namespace Platform::Analytics {

class SimulatedFirebaseAnalytics final : public FirebaseAnalytics {
 public:
  static constexpr std::string_view kTrailFile = "firebase_analytics.jsonl";

  // Makes it FirebaseAnalytics::Current(), with its trail in the host's data folder,
  // until the application ends.
  static std::shared_ptr<SimulatedFirebaseAnalytics> Install(Engine::IModuleHost& host);

  // Without a trail it checks every call and records none.
  explicit SimulatedFirebaseAnalytics(std::shared_ptr<AnalyticsTrail> trail = nullptr) : _trail(std::move(trail)) {}

  void LogEvent(std::string_view name) override { LogEvent(name, {}); }
  void LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) override;

 private:
  std::shared_ptr<AnalyticsTrail> _trail;
};

}  // namespace Platform::Analytics
