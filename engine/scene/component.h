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

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;
struct Collision2D;

// The steps the World runs every frame or physics step, each in a pass of its own.
enum class FrameStep : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kFrameStepCount = 3;

class Component : public Object {
 public:
  ~Component() override;

  // A new component of type T. Made this way, the World's frame passes visit it only for
  // the frame steps T overrides; made any other way, every pass visits it.
  template <class T>
  static std::unique_ptr<T> Make();

  // Whether its type has an OnCollisionEnter2D of its own (as for the frame steps, true
  // unless made by Make): contacts that no component of either object hears need not be
  // followed.
  bool HearsCollisions() const { return _hearsCollisions; }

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

  static constexpr std::uint8_t Bit(FrameStep step) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(step));
  }
  static constexpr std::uint8_t kEveryFrameStep = (1u << kFrameStepCount) - 1;
  template <class T>
  static constexpr std::uint8_t FrameStepsOf();
  bool HasFrameStep(FrameStep step) const { return (_frameSteps & Bit(step)) != 0; }

  GameObject* _gameObject = nullptr;
  std::size_t _awakeIndex = 0;
  // The frame steps passes call, and the component's place in the World's list of each.
  std::uint8_t _frameSteps = kEveryFrameStep;
  bool _hearsCollisions = true;
  std::array<std::size_t, kFrameStepCount> _frameStepSlots{};
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  // OnEnable ran and OnDisable has not yet: keeps the two calls paired.
  bool _enabledActive = false;
};

// `&T::Step` names Component's own step only when no class down to T overrides it. An
// override out of reach here (protected or private in its class) cannot be named, and
// counts as one.
#define ENGINE_OVERRIDES_STEP_(Step)                                     \
  [] {                                                                   \
    if constexpr (requires { &T::Step; }) {                              \
      return !std::is_same_v<decltype(&T::Step), void (Component::*)()>; \
    } else {                                                             \
      return true;                                                       \
    }                                                                    \
  }()

template <class T>
constexpr std::uint8_t Component::FrameStepsOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<std::uint8_t>((ENGINE_OVERRIDES_STEP_(FixedUpdate) ? Bit(FrameStep::FixedUpdate) : 0) |
                                   (ENGINE_OVERRIDES_STEP_(Update) ? Bit(FrameStep::Update) : 0) |
                                   (ENGINE_OVERRIDES_STEP_(LateUpdate) ? Bit(FrameStep::LateUpdate) : 0));
}

#undef ENGINE_OVERRIDES_STEP_

template <class T>
std::unique_ptr<T> Component::Make() {
  auto component = std::make_unique<T>();
  static_cast<Component&>(*component)._frameSteps = FrameStepsOf<T>();
  // As for the frame steps, an override out of reach counts as one.
  if constexpr (requires { &T::OnCollisionEnter2D; }) {
    static_cast<Component&>(*component)._hearsCollisions =
        !std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>;
  }
  return component;
}

}  // namespace Engine

// The template members need GameObject; it defines them after itself.
#include "engine/scene/game_object.h"
