#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services::EngineGaming {

// The environment of the engine maker's online services.
ENGINE_ENUM(EngineGamingServiceEnvironment, int, production = 0, development = 1, staging = 2)

}  // namespace Kivo::Services::EngineGaming
