#pragma once

#include "engine/math/math_types.h"

namespace Engine {

// The pointer as a UI handler sees it, in screen pixels.
struct PointerEventData {
  Vector2 Position{0.0f};
  // Movement since the previous frame.
  Vector2 Delta{0.0f};
  // Where the current press went down.
  Vector2 PressPosition{0.0f};
  // This frame's mouse wheel.
  Vector2 ScrollDelta{0.0f};
};

}  // namespace Engine
