#pragma once

// The components of a type that live in the loaded scenes, leaving out objects that are
// on their way out at the end of the frame:
//
//   EXPECT_EQ(Live<Combat::Bomb>().size(), 1u);
//   The<Scripts::UI::GameHUD>().GetTransform();

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace App::Testing {

namespace Detail {

template <class T>
void CollectLive(Engine::GameObject& object, std::vector<T*>& found) {
  if (object.IsBeingDestroyed()) return;
  for (T* component : object.GetComponents<T>()) found.push_back(component);
  for (Engine::GameObject* child : object.ChildObjects()) CollectLive(*child, found);
}

}  // namespace Detail

// In creation order.
template <class T>
std::vector<T*> Live() {
  std::vector<T*> found;
  Engine::World& world = *Engine::World::Current();
  for (const auto& scene : world.Scenes()) {
    for (Engine::GameObject* root : world.GetRootObjects(*scene)) Detail::CollectLive(*root, found);
  }
  return found;
}

// The one live component of type T; the test fails unless there is exactly one.
template <class T>
T& The() {
  const std::vector<T*> all = Live<T>();
  EXPECT_EQ(all.size(), 1u);
  return *all.at(0);
}

}  // namespace App::Testing
