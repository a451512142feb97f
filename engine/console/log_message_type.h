#pragma once

#include "engine/core/enum.h"

namespace Engine {

// What a console line is, as its notification tells it: Exception is an error that
// escaped the code that raised it.
ENGINE_ENUM(LogMessageType, int, Log = 0, Warning = 1, Error = 2, Exception = 3)

}  // namespace Engine
