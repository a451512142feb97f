#pragma once

// A falling drop of the engine demo: it goes away a while after it was made.

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Samples::EngineDemo {

class DemoDrop final : public Engine::Component {
 public:
  void Vanish();

 protected:
  void Awake() override;

 private:
  float _lifetime = 6.0f;

  ENGINE_NAMED_FIELDS((Lifetime, _lifetime))
};

}  // namespace Samples::EngineDemo
