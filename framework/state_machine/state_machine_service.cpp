/*
 * Keeps states in a table keyed by their type and moves between them by exiting the active one,
 * looking up the next and entering it. The active state is a raw pointer into that table.
 */
#include "framework/state_machine/state_machine_service.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::StateMachine {

// Reads _sourceSettings, which works only because that member is declared before _settings and so
// is initialised first.
StateMachineService::StateMachineService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<StateMachineSettings>(_sourceSettings)) {}

void StateMachineService::AddState(const std::type_info& type, std::shared_ptr<IExitableState> state) {
  // For a type already present, try_emplace changes nothing and the first state stays.
  if (!_states.try_emplace(type, std::move(state)).second) {
    Error("State '" + Engine::ClassName(type) + "' is already in the list", true);
    return;
  }
  Debug(fmt::format("Add '{0}' state to list. Count states: {1}", Engine::ClassName(type), _states.size()),
        _settings->Debug);
}

void StateMachineService::Enter(const std::type_info& stateType) {
  // An unknown type yields two error lines, "is not found" and then "Wrong state type", because
  // the null result also fails the cast.
  if (auto* state = AsEnterable<IState<>>(ChangeState(stateType))) state->Enter();
}

void StateMachineService::Destroy() {
  // Cleared along with the table, or it would point to a freed state.
  _activeState = nullptr;
  _states.clear();
}

IExitableState* StateMachineService::ChangeState(const std::type_info& stateType) {
  Debug("Enter '" + Engine::ClassName(stateType) + "' state", _settings->Debug);
  if (_activeState != nullptr) _activeState->Exit();
  // After a failed lookup no state is active, so the next change exits nothing.
  _activeState = GetState(stateType);
  return _activeState;
}

IExitableState* StateMachineService::GetState(const std::type_info& stateType) {
  const auto found = _states.find(stateType);
  if (found != _states.end()) return found->second.get();
  Error("State '" + Engine::ClassName(stateType) + "' is not found", true);
  return nullptr;
}

void StateMachineService::ReportWrongStateType() { Error("Cannot change state. Wrong state type", true); }

}  // namespace Kivo::Services::StateMachine
