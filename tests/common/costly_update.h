#pragma once

// A component whose every Update takes a set time on a clock the test moves: frames
// whose work costs what the test says.
//
//   GameObject::Create("Work")->AddComponent<CostlyUpdate>()->Costs(FrameCostClock(), 0.003);

#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace Engine::Testing {

class CostlyUpdate final : public Component {
 public:
  void Costs(VirtualClock& clock, double seconds) {
    _clock = &clock;
    _seconds = seconds;
  }

 protected:
  void Update() override {
    if (_clock != nullptr) _clock->Advance(_seconds);
  }

 private:
  VirtualClock* _clock = nullptr;
  double _seconds = 0;
};

}  // namespace Engine::Testing
