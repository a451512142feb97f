#pragma once

#include "engine/scene/component.h"

namespace App::Scripts::Services::Spawner {

// Marks where the spawner sends the enemies in: each enemy's template is placed
// relative to this object.
class EnemySpawnPoint final : public Engine::Component {};

}  // namespace App::Scripts::Services::Spawner
