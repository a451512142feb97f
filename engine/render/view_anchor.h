#pragma once

// Keeps its object at a point across the main camera's fitted view (see CameraFit): at
// the view's left edge plus ViewportX of its width, plus OffsetX world units; its height
// stays. When the view changes the object moves alone: what it already holds keeps its
// place in the world, so a spawn point can follow the screen's edge without dragging
// what it has sent on its way.
//
//   {"$type": "ViewAnchor", "ViewportX": 1, "OffsetX": 1.6}   // just beyond the right edge

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Engine {

class ViewAnchor final : public Component {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Follow();

  float _viewportX = 0.5f;
  float _offsetX = 0.0f;

  ENGINE_NAMED_FIELDS((ViewportX, _viewportX), (OffsetX, _offsetX))
};

}  // namespace Engine
