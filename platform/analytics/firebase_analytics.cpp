/*
 * Holds the single process-wide FirebaseAnalytics, created on first use as a simulated one.
 */
#include "platform/analytics/firebase_analytics.h"

#include "engine/core/replaceable_doors.h"
#include "platform/analytics/simulated_firebase_analytics.h"

namespace Platform::Analytics {

namespace {

std::shared_ptr<FirebaseAnalytics>& CurrentAnalytics() {
  static std::shared_ptr<FirebaseAnalytics> analytics = std::make_shared<SimulatedFirebaseAnalytics>();
  return analytics;
}

}  // namespace

FirebaseAnalytics& FirebaseAnalytics::Current() { return *CurrentAnalytics(); }

void FirebaseAnalytics::SetCurrent(std::shared_ptr<FirebaseAnalytics> analytics) {
  ENGINE_REPLACEABLE_DOOR(FirebaseAnalytics);
  // A null argument installs a fresh simulated object, not the one used before. References taken
  // from Current() must not outlive the swap, because this owner lets go.
  CurrentAnalytics() = analytics ? std::move(analytics) : std::make_shared<SimulatedFirebaseAnalytics>();
}

}  // namespace Platform::Analytics
