#pragma once

#include <memory>

#include "ads_analytics/analytics/i_analytics_service.h"
#include "framework/services/net_kivo.h"
#include "game/data/new_player_step.h"
#include "game/services/statistics/new_player_data.h"

namespace App::Scripts::Services::Statistics {

// Sends "NewPlayerData" for a step the first time the step is reached on this device.
class NewPlayerProvider final : public Kivo::Services::NetKivo {
 public:
  explicit NewPlayerProvider(bool debug);

  void SendStep(Data::NewPlayerStep step);
  static NewPlayerData GetNewPlayerData(Data::NewPlayerStep step) { return {Engine::ToString(step)}; }

 private:
  std::shared_ptr<Kivo::Services::Analytics::IAnalyticsService> _analytics;
  bool _debug;
};

}  // namespace App::Scripts::Services::Statistics
