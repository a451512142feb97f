#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services::Quality {

// The number is the index into the engine's list of quality levels (EngineSettings.json);
// the quality service checks at start that the list holds each level at its number.
ENGINE_ENUM(QualityLevel, int, VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5)

}  // namespace Kivo::Services::Quality
