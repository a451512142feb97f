#pragma once

#include <cstdint>

#include "device/vibration/vibration_type.h"
#include "engine/core/fields.h"

namespace Kivo::Services::Vibration {

// How long one strength of vibration lasts.
struct VibrationData {
  VibrationType Type = VibrationType::VerySoft;
  std::int64_t Milliseconds = 0;
  ENGINE_FIELDS(Type, Milliseconds)
};

}  // namespace Kivo::Services::Vibration
