#pragma once

// A component that places or sizes rectangles before its canvas draws: layout groups,
// scroll views, safe areas. The canvas runs them children first, so a parent sees its
// children's final sizes.

#include "engine/scene/component.h"

namespace Engine {

class LayoutController : public Component {
 public:
  virtual void UpdateLayout() = 0;

 protected:
  LayoutController() = default;
};

}  // namespace Engine
