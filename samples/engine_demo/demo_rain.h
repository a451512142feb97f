#pragma once

// Lets drops fall from above at random places, one every Interval seconds; Burst drops
// a handful at once (bound to the demo's button by name).

#include "engine/core/fields.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace Samples::EngineDemo {

class DemoRain final : public Engine::Component {
 public:
  float GetInterval() const { return _interval; }
  void SetInterval(float seconds) { _interval = seconds; }
  void Burst();

 protected:
  void Start() override;

 private:
  Engine::Routine Rain();
  void Drop();

  Engine::Prefab<> _drop;
  float _interval = 0.5f;
  float _height = 6.0f;
  float _spread = 2.5f;
  int _burstCount = 10;

  ENGINE_NAMED_FIELDS((Drop, _drop), (Interval, _interval), (Height, _height), (Spread, _spread),
                      (BurstCount, _burstCount))
};

}  // namespace Samples::EngineDemo
