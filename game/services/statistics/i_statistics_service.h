#pragma once

#include "framework/services/i_service.h"
#include "game/data/new_player_step.h"

namespace App::Scripts::Services::Statistics {

// The player's total play time, counted per second of game time, saved with the
// progress and reported to analytics every full minute; and a new player's steps.
class IStatisticsService : public virtual Kivo::Services::IProjectService {
 public:
  // Reports `step` to analytics the first time it is reached on this device.
  virtual void NewPlayerStep(Data::NewPlayerStep step) = 0;
};

}  // namespace App::Scripts::Services::Statistics
