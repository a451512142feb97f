#pragma once

#include <cstdint>
#include <memory>

#include "ads_analytics/analytics/i_analytics_service.h"
#include "framework/services/net_kivo.h"
#include "game/progress/progress_data.h"
#include "game/services/statistics/play_time_data.h"
#include "persistence/utilities/fixed_timer.h"

namespace App::Scripts::Services::Statistics {

// Counts play time one second of game time at a time, from the physics steps, and sends
// "PlayTimeData" at every full minute.
class PlayTimeProvider final : public Kivo::Services::NetKivo {
 public:
  PlayTimeProvider(bool debug, std::int64_t playTimeSec);

  void FixedTick();
  PlayTimeData GetPlayTimeData() const { return {_playTimeSec / 60}; }
  void UpdateProgress(Progress::ProgressData& data) const { data.PlayTimeSec = _playTimeSec; }

 private:
  void PlayTimeTick(const Kivo::Utilities::FixedTimer::IntervalCallback& callback);

  Kivo::Utilities::FixedTimer _playTimeTimer{0};
  std::shared_ptr<Kivo::Services::Analytics::IAnalyticsService> _analytics;
  bool _debug;
  std::int64_t _playTimeSec;
};

}  // namespace App::Scripts::Services::Statistics
