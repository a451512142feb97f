#pragma once

// Creating and destroying scene objects.
//
//   auto* bomb = Engine::Instantiate(_bombTemplate, preview.GetPosition(), Engine::IdentityRotation());
//   auto* player = Engine::Instantiate(playerTemplate, &spawnPoint);   // placed relative to it
//   Engine::Destroy(bomb->GetGameObject());                           // at the end of the frame
//
// The new objects' Awake and OnEnable have run when Instantiate returns. A template placed
// under a copy of itself is a template cycle: an error line, and nullptr.

#include <type_traits>

#include "engine/math/math_types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"

namespace Engine {

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation);

namespace Internal {

template <class T>
T* RootAs(GameObject* root) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return root;
  } else {
    return root ? root->GetComponent<T>() : nullptr;
  }
}

}  // namespace Internal

template <class T>
T* Instantiate(const Prefab<T>& original, Transform* parent = nullptr) {
  return original ? Internal::RootAs<T>(Instantiate(*original.Get(), parent)) : nullptr;
}

template <class T>
T* Instantiate(const Prefab<T>& original, const Vector3& position, const Quaternion& rotation) {
  return original ? Internal::RootAs<T>(Instantiate(*original.Get(), position, rotation)) : nullptr;
}

void Destroy(GameObject& object);
void Destroy(Component& component);
// Moves the object's whole tree to the persistent scene, which scene changes keep.
void DontDestroyOnLoad(GameObject& object);

// The first component of type T on an active object of the loaded scenes.
template <class T>
T* FindFirstObjectByType();

}  // namespace Engine

#include "engine/scene/world.h"

template <class T>
T* Engine::FindFirstObjectByType() {
  World* world = World::Require("FindFirstObjectByType");
  return world ? world->FindFirstObjectByType<T>() : nullptr;
}
