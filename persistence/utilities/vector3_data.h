#pragma once

#include "engine/core/fields.h"

namespace Kivo::Utilities {

// A copy of an engine value that the JSON writer can store.
struct Vector3Data {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  ENGINE_FIELDS(X, Y, Z)
  friend bool operator==(const Vector3Data&, const Vector3Data&) = default;
};

}  // namespace Kivo::Utilities
