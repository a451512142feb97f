#pragma once

#include "engine/core/fields.h"

namespace Kivo::Utilities {

// A copy of an engine value that the JSON writer can store.
struct QuaternionData {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  float W = 0.0f;
  ENGINE_FIELDS(X, Y, Z, W)
  friend bool operator==(const QuaternionData&, const QuaternionData&) = default;
};

}  // namespace Kivo::Utilities
