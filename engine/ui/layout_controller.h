#pragma once

// A component that places or sizes rectangles before its canvas draws: layout groups,
// scroll views, safe areas. The canvas runs them children first, so a parent sees its
// children's final sizes.

namespace Engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void UpdateLayout() = 0;
};

}  // namespace Engine
