#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace Engine {

GameObject::GameObject(std::string name, World& world, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _world(&world), _transform(transform.get()) {
  transform->_gameObject = this;
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::IsActiveInHierarchy() const {
  if (!_activeSelf) return false;
  const Transform* parent = _transform->GetParent();
  return parent == nullptr || parent->GetGameObject().IsActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  const bool wasActive = IsActiveInHierarchy();
  _activeSelf = active;
  _world->OnActivityChanged(*this, wasActive);
}

bool GameObject::IsBeingDestroyed() const {
  for (const Transform* node = _transform; node != nullptr; node = node->GetParent()) {
    if (node->GetGameObject()._destroyRequested) return true;
  }
  return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* attached = component.get();
  attached->_gameObject = this;
  _components.push_back(std::move(component));
  _world->OnComponentAdded(*attached);
  return attached;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
  std::vector<GameObject*> children;
  for (Transform* child : _transform->Children()) children.push_back(&child->GetGameObject());
  return children;
}

GameObject* GameObject::ParentObject() const {
  const Transform* parent = _transform->GetParent();
  return parent ? &parent->GetGameObject() : nullptr;
}

GameObject* GameObject::Create(std::string name) {
  World* world = World::Require("GameObject::Create");
  if (world == nullptr) return nullptr;
  GameObject& created = world->CreateGameObject(std::move(name), world->GetActiveScene());
  world->Awaken(created);
  return &created;
}

}  // namespace Engine
