#pragma once

// A scene object: name, tag, layer, active flag, a Transform and components. Owned by
// the World; its components are owned by it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& GetName() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& GetTag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  const std::string& GetLayer() const { return _layer; }
  void SetLayer(std::string layer) { _layer = std::move(layer); }

  Transform& GetTransform() const { return *_transform; }
  Scene* GetScene() const { return _scene; }

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const;
  // Awakes, enables or disables the components of every object whose activity changes.
  void SetActive(bool active);
  // Destroy was called; the object goes at the end of the frame.
  bool IsBeingDestroyed() const;

  // Adds a component; on a live object it is awake (and enabled) when this returns.
  template <class T>
  T* AddComponent() {
    auto component = std::make_unique<T>();
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  std::vector<GameObject*> ChildObjects() const;
  GameObject* ParentObject() const;

  // A new, empty, live object in the active scene.
  static GameObject* Create(std::string name);

 private:
  friend class World;
  friend class TemplateBuilder;
  friend class Transform;
  friend class Component;

  GameObject(std::string name, World& world, std::unique_ptr<Transform> transform);
  Component* Attach(std::unique_ptr<Component> component);

  std::string _name;
  std::string _tag = "Untagged";
  std::string _layer = "Default";
  bool _activeSelf = true;
  // Still being built from a template: no steps run until the whole tree exists.
  bool _building = false;
  bool _destroyRequested = false;
  World* _world;
  std::size_t _storeIndex = 0;
  Scene* _scene = nullptr;
  Transform* _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> matches;
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
  if (auto* own = GetComponent<T>()) return own;
  for (GameObject* child : ChildObjects()) {
    if (auto* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* node = this; node != nullptr; node = node->ParentObject()) {
    if (auto* found = node->template GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
  InvokeAfter(delay, [this, method] { (static_cast<T*>(this)->*method)(); });
}

}  // namespace Engine

// Last: Transform derives from Component, so it can only follow both.
#include "engine/scene/transform.h"
