#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services {

// The scope a service lives in. Unknown appears only in the not-registered message.
ENGINE_ENUM(ServiceType, int, Unknown = 0, Project = 1, Scene = 2)

}  // namespace Kivo::Services
