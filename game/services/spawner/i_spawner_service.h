#pragma once

// The game scene's action: the player character at its spawn point and an endless
// stream of enemies at theirs, one every ZorbelCooldown seconds (read before each wait).
//
//   spawner->SpawnPlayer();
//   spawner->StartSpawnEnemy();   // the first enemy at once

#include "framework/services/i_service.h"

namespace App::Scripts::Services::Spawner {

class ISpawnerService : public virtual Kivo::Services::ISceneService {
 public:
  virtual void SpawnPlayer() = 0;
  virtual void StartSpawnEnemy() = 0;
};

}  // namespace App::Scripts::Services::Spawner
