#pragma once

#include "engine/core/fields.h"

namespace Kivo::Utilities {

// A copy of an engine value that the JSON writer can store.
struct Vector2Data {
  float X = 0.0f;
  float Y = 0.0f;
  ENGINE_FIELDS(X, Y)
  friend bool operator==(const Vector2Data&, const Vector2Data&) = default;
};

}  // namespace Kivo::Utilities
