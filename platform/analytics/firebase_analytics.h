#pragma once

// The door to the Firebase Analytics SDK: log an event by name, with or without
// parameters. The SDK checks names and values the way the service documents and drops
// what the service would not take (see SimulatedFirebaseAnalytics). The installed SDK
// serves; until one is, the simulated SDK checks every call and records none.
//
//   const Platform::Analytics::FirebaseParameter parameters[] = {{"value", 0.0042}, {"currency", "USD"}};
//   Platform::Analytics::FirebaseAnalytics::Current().LogEvent("ad_impression", parameters);

#include <memory>
#include <span>
#include <string_view>

#include "platform/analytics/firebase_parameter.h"

namespace Platform::Analytics {

class FirebaseAnalytics {
 public:
  virtual ~FirebaseAnalytics() = default;

  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) = 0;

  static FirebaseAnalytics& Current();
  // nullptr puts the default back.
  static void SetCurrent(std::shared_ptr<FirebaseAnalytics> analytics);
};

}  // namespace Platform::Analytics
