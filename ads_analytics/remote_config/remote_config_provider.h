#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services::RemoteConfig {

// Where remote configuration would come from.
ENGINE_ENUM(RemoteConfigProvider, int, Local = 0, Custom = 1, Firebase = 2)

}  // namespace Kivo::Services::RemoteConfig
