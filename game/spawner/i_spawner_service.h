#pragma once

#include "framework/services/i_service.h"

namespace App::Scripts::Services::Spawner {

// The game scene's action: the player at its spawn point, and an endless stream of
// enemies at theirs. Called once the game scene is ready, in this order.
class ISpawnerService : public virtual Kivo::Services::ISceneService {
 public:
  virtual void SpawnPlayer() = 0;
  virtual void StartSpawnEnemy() = 0;
};

}  // namespace App::Scripts::Services::Spawner
