#pragma once

// The engine demo's running tally, shown by its label.

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Samples::EngineDemo {

class DemoStats final : public Engine::Component {
 public:
  int GetHits() const { return _hits; }
  void AddHit() { ++_hits; }
  void Reset() { _hits = 0; }

 private:
  int _hits = 0;
};

}  // namespace Samples::EngineDemo
