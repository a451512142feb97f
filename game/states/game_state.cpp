#include "game/states/game_state.h"

#include "game/spawner/i_spawner_service.h"

namespace App::Scripts::States {

// The spawner is a service of the scene just loaded: its bootstrap has set it up while
// the scene was activated.
void GameState::SetUpScene() {
  if (auto spawner = GetService<Services::Spawner::ISpawnerService>()) {
    spawner->SpawnPlayer();
    spawner->StartSpawnEnemy();
  }
  if (_ui) _ui->CreateWindow(Data::WindowId::GameHUD);
}

}  // namespace App::Scripts::States
