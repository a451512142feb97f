/*
 * Counts play time from a fixed timer: every tick the timer grants adds one second, may report to
 * analytics, then hands the timer a 1 through its callback.
 */
#include "game/services/statistics/play_time_provider.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace App::Scripts::Services::Statistics {

PlayTimeProvider::PlayTimeProvider(bool debug, std::int64_t playTimeSec)
    : _analytics(GetService<Kivo::Services::Analytics::IAnalyticsService>()),
      _debug(debug),
      _playTimeSec(playTimeSec) {}

void PlayTimeProvider::FixedTick() {
  _playTimeTimer.Update(
      [this](const Kivo::Utilities::FixedTimer::IntervalCallback& callback) { PlayTimeTick(callback); });
}

void PlayTimeProvider::PlayTimeTick(const Kivo::Utilities::FixedTimer::IntervalCallback& callback) {
  // The count stays at its largest value rather than overflowing.
  if (_playTimeSec < std::numeric_limits<std::int64_t>::max()) ++_playTimeSec;
  Debug(fmt::format("Update '{0}' {1}", "_playTimeSec", _playTimeSec), _debug);
  // At 420 seconds the remainder is 0 and a PlayTime of 7 is sent; at 421 nothing is.
  if (_playTimeSec % 60 == 0 && _analytics) _analytics->SendEvent(GetPlayTimeData());
  callback(1);
}

}  // namespace App::Scripts::Services::Statistics
