#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::SaveLoad {

// Why a save happens; its name goes into the save line.
ENGINE_ENUM(SaveType, std::int32_t, Auto = 0, Manual = 1, Pause = 2, Quit = 3, Destroy = 4, EditorSave = 5)

}  // namespace Kivo::Services::SaveLoad
