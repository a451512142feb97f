#pragma once

// Clips the drawing and the raycasts of its object's subtree to its rectangle: a scroll
// view's viewport.

#include "engine/render/graphics.h"
#include "engine/scene/component.h"

namespace Engine {

class RectMask final : public Component {
 public:
  // The clip on the screen; empty when the object has no RectTransform.
  ScreenRect GetClipRect() const;
};

}  // namespace Engine
