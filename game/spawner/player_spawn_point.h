#pragma once

#include "engine/scene/component.h"

namespace App::Scripts::Services::Spawner {

// Marks where the spawner places the player character: the character's template is
// placed relative to this object.
class PlayerSpawnPoint final : public Engine::Component {};

}  // namespace App::Scripts::Services::Spawner
