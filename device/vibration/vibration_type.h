/*
 * Vibration strengths from weakest to strongest, used as keys to the configured durations.
 */
#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services::Vibration {

ENGINE_ENUM(VibrationType, int, VerySoft = 0, Soft = 1, Medium = 2, Hard = 3, VeryHard = 4)

}  // namespace Kivo::Services::Vibration
