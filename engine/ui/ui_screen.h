#pragma once

// The screen as the UI lays itself out on it, in pixels with the origin bottom left.

#include "engine/math/math_types.h"
#include "engine/render/graphics.h"

namespace Engine {

class UiScreen {
 public:
  // The drawable size; zero without a graphics backend.
  static Vector2 GetSize();
  // The part of the screen no notch or rounded corner covers. The backends report no
  // insets, so this is the whole screen.
  static ScreenRect GetSafeArea();
};

}  // namespace Engine
