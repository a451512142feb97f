/*
 * Holds the single process-wide AppMetrica, created on first use as a simulated one without a
 * trail.
 */
#include "platform/analytics/app_metrica.h"

#include "engine/core/replaceable_doors.h"
#include "platform/analytics/simulated_app_metrica.h"

namespace Platform::Analytics {

namespace {

std::shared_ptr<AppMetrica>& CurrentMetrics() {
  static std::shared_ptr<AppMetrica> metrics = std::make_shared<SimulatedAppMetrica>();
  return metrics;
}

}  // namespace

AppMetrica& AppMetrica::Current() { return *CurrentMetrics(); }

void AppMetrica::SetCurrent(std::shared_ptr<AppMetrica> metrics) {
  ENGINE_REPLACEABLE_DOOR(AppMetrica);
  // The previous object loses this owner, so a reference obtained earlier from Current() must not
  // be kept across the swap.
  CurrentMetrics() = metrics ? std::move(metrics) : std::make_shared<SimulatedAppMetrica>();
}

}  // namespace Platform::Analytics
