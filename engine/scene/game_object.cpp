/*
 * Keeps an object's cached answers in step with its tree: activity in the hierarchy, whether it is
 * being destroyed, and typed component lookups. Activity is asked upward through the parents and
 * pushed downward when it changes, while the destroy answer is checked against a shared generation
 * counter. Transform and component changes need these caches refreshed before other code reads
 * them.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace Engine {

GameObject::GameObject(std::string name, World& world, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _world(&world), _transform(transform.get()) {
  // The transform becomes the first component without going through Attach, so the world gets no
  // OnComponentAdded for it.
  transform->_gameObject = this;
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::ActivityInHierarchy(bool& known) const {
  if (_activityKnown && !_building) {
    known = true;
    return _activeInHierarchy;
  }
  const GameObject* parent = ParentObject();
  bool parentKnown = true;
  const bool parentActive = parent == nullptr || parent->ActivityInHierarchy(parentKnown);
  known = parentKnown && !_building;
  const bool active = _activeSelf && parentActive;
  // Kept only when every object above is settled too. Below a parent still being built the answer
  // is returned but not stored, so the next call climbs again.
  if (known) {
    _activeInHierarchy = active;
    _activityKnown = true;
  }
  return active;
}

void GameObject::RefreshActivity() {
  const GameObject* parent = ParentObject();
  bool parentKnown = true;
  const bool parentActive = parent == nullptr || parent->ActivityInHierarchy(parentKnown);
  RefreshActivityBelow(parentActive, parentKnown);
}

void GameObject::RefreshActivityBelow(bool parentActive, bool parentKnown) {
  _activeInHierarchy = _activeSelf && parentActive;
  _activityKnown = parentKnown && !_building;
  for (Transform* child : _transform->Children()) {
    child->GetGameObject().RefreshActivityBelow(_activeInHierarchy, _activityKnown);
  }
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Read before the flag flips, as the world is told the old activity. Below an inactive parent it
  // is false both before and after.
  const bool wasActive = IsActiveInHierarchy();
  _activeSelf = active;
  RefreshActivity();
  _world->OnActivityChanged(*this, wasActive);
}

bool GameObject::CheckBeingDestroyed() const {
  const GameObject* parent = ParentObject();
  // A request on any ancestor counts. The stamp starts at the largest value, so the first question
  // lands here rather than on an unset answer.
  _beingDestroyed = _destroyRequested || (parent != nullptr && parent->IsBeingDestroyed());
  _destroyCheckedAt = DestroyRequest::Generation();
  return _beingDestroyed;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* attached = component.get();
  attached->_gameObject = this;
  _components.push_back(std::move(component));
  // Must come before the world is told: code run from there may look up the new component, and a
  // kept list would miss it.
  ForgetLookups();
  _world->OnComponentAdded(*attached);
  return attached;
}

void GameObject::ForgetLookups() {
  for (const auto& lookup : _lookups) lookup->Stale = true;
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
