#pragma once

// Walks its object back and forth along x by moving its transform, and flashes when a
// falling drop hits it.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "samples/engine_demo/demo_stats.h"

namespace Samples::EngineDemo {

class DemoWalker final : public Engine::Component {
 protected:
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

 private:
  float _speed = 1.5f;
  float _minX = -2.0f;
  float _maxX = 2.0f;
  float _flashSeconds = 0.15f;
  Engine::Color _flashColor{1.0f, 0.4f, 0.3f, 1.0f};
  Engine::Ref<DemoStats> _stats;
  float _direction = 1.0f;
  float _flashLeft = 0.0f;

  ENGINE_NAMED_FIELDS((Speed, _speed), (MinX, _minX), (MaxX, _maxX), (FlashSeconds, _flashSeconds),
                      (FlashColor, _flashColor))
};

}  // namespace Samples::EngineDemo
