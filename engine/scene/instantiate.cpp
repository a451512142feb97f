/*
 * Passes creation and destruction requests to the running world; without one, creation gives
 * nullptr and destruction does nothing. Both Instantiate forms build the whole tree first and call
 * Finish last.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/template_builder.h"
#include "engine/scene/world.h"

namespace Engine {

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
  World* world = World::Require("Instantiate");
  if (world == nullptr) return nullptr;
  TemplateBuilder builder(*world, original);
  // Checked before anything is built, so a refused template leaves no partial tree behind.
  if (parent != nullptr && builder.IsCycleUnder(*parent)) return nullptr;
  // A child joins its parent's scene, which may be the persistent one rather than the active one.
  Scene* scene = parent ? parent->GetGameObject().GetScene() : world->GetActiveScene();
  GameObject& root = builder.Build(original.Root(), parent, scene);
  builder.Finish();
  return &root;
}

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation) {
  World* world = World::Require("Instantiate");
  if (world == nullptr) return nullptr;
  TemplateBuilder builder(*world, original);
  GameObject& root = builder.Build(original.Root(), nullptr, world->GetActiveScene());
  // Placed between Build and Finish, so the root already has its pose when the tree is completed.
  root.GetTransform().SetPositionAndRotation(position, rotation);
  builder.Finish();
  return &root;
}

void Destroy(GameObject& object) {
  if (World* world = World::Require("Destroy")) world->Destroy(object);
}

void Destroy(Component& component) {
  if (World* world = World::Require("Destroy")) world->Destroy(component);
}

void DontDestroyOnLoad(GameObject& object) {
  if (World* world = World::Require("DontDestroyOnLoad")) world->MoveToScene(object, world->GetPersistentScene());
}

}  // namespace Engine
