#pragma once

// A behaviour attached to a scene object. The engine calls its steps:
//   Awake        when created (inside Instantiate / AddComponent), or at first activation
//   OnEnable     after Awake, and whenever it becomes enabled and active again
//   Start        once, before its first FixedUpdate, Update or LateUpdate
//   FixedUpdate  every physics step;  Update every frame;  LateUpdate after every Update
//   OnDisable    when disabled, deactivated or destroyed while enabled
//   OnDestroy    when destroyed (only if Awake ran)
//   OnCollisionEnter2D, OnApplicationPause, OnApplicationQuit
// Components never run a step once their object is being destroyed.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;
struct Collision2D;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  const std::string& GetName() const override;
  const std::string& GetTag() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and awake.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Runs `routine` on this component until it ends, is stopped, or the component is gone.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

  // Calls `method` on this component after `delay` seconds of game time, unless the
  // component is gone by then.
  template <class T>
  void Invoke(void (T::*method)(), float delay);
  void CancelInvoke();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnApplicationPause(bool isPause) { (void)isPause; }
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  friend class TemplateBuilder;
  friend class ComponentSteps;
  friend class RoutineScheduler;

  void InvokeAfter(float delay, std::function<void()> call);

  GameObject* _gameObject = nullptr;
  std::size_t _awakeIndex = 0;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  // OnEnable ran and OnDisable has not yet: keeps the two calls paired.
  bool _enabledActive = false;
};

}  // namespace Engine

// The template members need GameObject; it defines them after itself.
#include "engine/scene/game_object.h"
