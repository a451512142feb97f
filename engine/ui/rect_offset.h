#pragma once

// Insets from the four edges of a rectangle, in canvas units.
//
//   "Padding": {"Left": 10, "Right": 10, "Top": 20, "Bottom": 0}

#include "engine/core/fields.h"

namespace Engine {

struct RectOffset {
  float Left = 0.0f;
  float Right = 0.0f;
  float Top = 0.0f;
  float Bottom = 0.0f;
  ENGINE_FIELDS(Left, Right, Top, Bottom)
};

}  // namespace Engine
