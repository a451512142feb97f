#pragma once

// A component that calls a test's callback in its Update, with the frame number, so a
// test can act from inside a frame as game code does.
//
//   AddUpdateHook([&](std::int64_t frame) { if (frame == 3) source.SetResult(7); });

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace Engine::Testing {

class UpdateHook final : public Component {
 public:
  std::function<void(std::int64_t frame)> Action;

 protected:
  void Update() override {
    if (Action) Action(Time::GetFrameCount());
  }
};

inline UpdateHook& AddUpdateHook(std::function<void(std::int64_t frame)> action, std::string name = "UpdateHook") {
  auto* hook = GameObject::Create(std::move(name))->AddComponent<UpdateHook>();
  hook->Action = std::move(action);
  return *hook;
}

}  // namespace Engine::Testing
