#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// The member name is the name of the scene to load: Engine::ToString(SceneNames::Game).
ENGINE_ENUM(SceneNames, std::int32_t, Bootstrap = 0, Menu = 1, Game = 2)

}  // namespace App::Scripts::Data
