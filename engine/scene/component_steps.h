#pragma once

// The one door through which engine modules call a component's steps. Each call skips
// components whose object is being destroyed, and an error escaping a step is written to
// the console instead of unwinding the frame.

#include <string_view>

namespace Engine {

class Component;
struct Collision2D;

class ComponentSteps {
 public:
  static void Awake(Component& component);
  static void OnEnable(Component& component);
  static void Start(Component& component);
  static void FixedUpdate(Component& component);
  static void Update(Component& component);
  static void LateUpdate(Component& component);
  static void OnDisable(Component& component);
  static void OnDestroy(Component& component);
  static void OnCollisionEnter2D(Component& component, const Collision2D& collision);
  static void OnApplicationPause(Component& component, bool isPause);
  static void OnApplicationQuit(Component& component);

 private:
  template <class Step>
  static void Run(Component& component, std::string_view stepName, Step&& step);
};

}  // namespace Engine
