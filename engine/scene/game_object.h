#pragma once

// A scene object: name, tag, layer, active flag, a Transform and components. Owned by
// the World; its components are owned by it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;
class Transform;

// The flag Destroy raises. Raising it (or moving an object to another parent) makes
// every kept answer to IsBeingDestroyed stale, so the answer is kept between changes.
class DestroyRequest {
 public:
  DestroyRequest& operator=(bool requested) {
    _requested = requested;
    ++s_generation;
    return *this;
  }
  operator bool() const { return _requested; }  // NOLINT(google-explicit-constructor): reads as the flag
  static std::uint64_t Generation() { return s_generation; }
  static void Invalidate() { ++s_generation; }

 private:
  bool _requested = false;
  static inline std::uint64_t s_generation = 0;
};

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
  bool IsActiveInHierarchy() const {
    bool known = false;
    return _activityKnown && !_building ? _activeInHierarchy : ActivityInHierarchy(known);
  }
  // Awakes, enables or disables the components of every object whose activity changes.
  void SetActive(bool active);
  // Destroy was called; the object goes at the end of the frame.
  bool IsBeingDestroyed() const {
    return _destroyCheckedAt == DestroyRequest::Generation() ? _beingDestroyed : CheckBeingDestroyed();
  }

  // Adds a component; on a live object it is awake (and enabled) when this returns.
  template <class T>
  T* AddComponent() {
    auto component = Component::Make<T>();
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  // Typed lookups are kept per object until a component is added or removed, so a
  // lookup made every frame costs no search.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The components of type T in their order, without a copy. The list stays valid until
  // a component is added to or removed from this object.
  template <class T>
  const std::vector<T*>& ComponentsOfType() const;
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

  // What one typed lookup found, tagged with its type; stale after a component change.
  struct LookupBase {
    explicit LookupBase(const void* type) : Type(type) {}
    virtual ~LookupBase() = default;
    const void* Type;
    bool Stale = true;
  };
  template <class T>
  struct Lookup final : LookupBase {
    Lookup() : LookupBase(&kTypeTag<T>) {}
    std::vector<T*> Matches;
  };
  template <class T>
  static constexpr char kTypeTag = 0;

  GameObject(std::string name, World& world, std::unique_ptr<Transform> transform);
  Component* Attach(std::unique_ptr<Component> component);
  void ForgetLookups();
  // Activity in the hierarchy, and in `known` whether it may be kept: never for an
  // object still being built (the builder sets its activity directly) or below one.
  bool ActivityInHierarchy(bool& known) const;
  // Works out again the kept activity of this object and everything below it, after its
  // own activity or its parent changed.
  void RefreshActivity();
  void RefreshActivityBelow(bool parentActive, bool parentKnown);
  bool CheckBeingDestroyed() const;

  std::string _name;
  std::string _tag = "Untagged";
  std::string _layer = "Default";
  bool _activeSelf = true;
  // Still being built from a template: no steps run until the whole tree exists.
  bool _building = false;
  DestroyRequest _destroyRequested;
  // IsBeingDestroyed as of DestroyRequest generation _destroyCheckedAt.
  mutable bool _beingDestroyed = false;
  mutable std::uint64_t _destroyCheckedAt = ~std::uint64_t{0};
  // The kept activity in the hierarchy, valid while _activityKnown.
  mutable bool _activeInHierarchy = false;
  mutable bool _activityKnown = false;
  // The template this object is the root of a copy of; empty for any other object.
  std::string _templatePath;
  World* _world;
  std::size_t _storeIndex = 0;
  Scene* _scene = nullptr;
  Transform* _transform;
  // Before the components: they forget lookups as they go.
  mutable std::vector<std::unique_ptr<LookupBase>> _lookups;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
const std::vector<T*>& GameObject::ComponentsOfType() const {
  Lookup<T>* lookup = nullptr;
  for (const auto& kept : _lookups) {
    if (kept->Type == &kTypeTag<T>) {
      lookup = static_cast<Lookup<T>*>(kept.get());
      break;
    }
  }
  if (lookup == nullptr) {
    _lookups.push_back(std::make_unique<Lookup<T>>());
    lookup = static_cast<Lookup<T>*>(_lookups.back().get());
  }
  if (lookup->Stale) {
    lookup->Matches.clear();
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) lookup->Matches.push_back(match);
    }
    lookup->Stale = false;
  }
  return lookup->Matches;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::vector<T*>& matches = ComponentsOfType<T>();
  return matches.empty() ? nullptr : matches.front();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  return ComponentsOfType<T>();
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

inline Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

inline bool Component::IsActiveAndEnabled() const { return _awake && _enabled && _gameObject->IsActiveInHierarchy(); }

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
