#pragma once

// Scrolls its sprite's texture, the way a parallax layer moves.

#include "engine/core/fields.h"
#include "engine/math/math_types.h"
#include "engine/scene/component.h"

namespace Samples::EngineDemo {

class DemoScroller final : public Engine::Component {
 protected:
  void Update() override;

 private:
  Engine::Vector2 _speed{0.05f, 0.0f};

  ENGINE_NAMED_FIELDS((Speed, _speed))
};

}  // namespace Samples::EngineDemo
