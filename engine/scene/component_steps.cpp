/*
 * Calls component steps on the engine's behalf and turns an escaping exception into a console
 * error, so one failing component does not keep the others from their turn. Each public function
 * wraps its virtual call in a lambda for Run, which catches and hands the details to Report. Most
 * go through a macro that first tests whether the object is being destroyed.
 */
#include "engine/scene/component_steps.h"

#include <exception>
#include <string>

#include "engine/console/console.h"
#include "engine/core/type_name.h"
#include "engine/scene/game_object.h"

namespace Engine {

namespace {

void Report(const Component& component, std::string_view stepName, std::string_view error) {
  // For a Bomb on an object named Crate, a failing Update gives "Bomb.Update on 'Crate'".
  const std::string where = ClassName(component) + "." + std::string(stepName) + " on '" + component.GetName() + "'";
  Console::LogException("Unhandled exception in " + where + ": " + std::string(error), where);
}

}  // namespace

template <class Step>
void ComponentSteps::Run(Component& component, std::string_view stepName, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Report(component, stepName, error.what());
  } catch (...) {
    Report(component, stepName, "unknown error");
  }
}

// The return leaves the function that uses the macro, so nothing placed after it would run for a
// dying object. Name serves both as the method called and, as text, the step in the report.
#define ENGINE_LIVE_STEP_(Name, ...)                        \
  if (component.GetGameObject().IsBeingDestroyed()) return; \
  Run(component, #Name, [&] { component.Name(__VA_ARGS__); });

void ComponentSteps::Awake(Component& component) { ENGINE_LIVE_STEP_(Awake) }
void ComponentSteps::OnEnable(Component& component) { ENGINE_LIVE_STEP_(OnEnable) }
void ComponentSteps::Start(Component& component) { ENGINE_LIVE_STEP_(Start) }
void ComponentSteps::FixedUpdate(Component& component) { ENGINE_LIVE_STEP_(FixedUpdate) }
void ComponentSteps::Update(Component& component) { ENGINE_LIVE_STEP_(Update) }
void ComponentSteps::LateUpdate(Component& component) { ENGINE_LIVE_STEP_(LateUpdate) }
void ComponentSteps::OnCollisionEnter2D(Component& component, const Collision2D& collision) {
  ENGINE_LIVE_STEP_(OnCollisionEnter2D, collision)
}
void ComponentSteps::OnApplicationPause(Component& component, bool isPause) {
  ENGINE_LIVE_STEP_(OnApplicationPause, isPause)
}

// These two belong to the destruction itself, so they run on objects being destroyed.
void ComponentSteps::OnDisable(Component& component) {
  Run(component, "OnDisable", [&] { component.OnDisable(); });
}
void ComponentSteps::OnDestroy(Component& component) {
  Run(component, "OnDestroy", [&] { component.OnDestroy(); });
}
// Has no destruction test either, so it also reaches components whose object is being destroyed.
void ComponentSteps::OnApplicationQuit(Component& component) {
  Run(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
}

}  // namespace Engine
