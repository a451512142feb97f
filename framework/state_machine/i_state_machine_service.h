#pragma once

// The application's top-level flow: states added once under their types, one of them
// active. Entering a state exits the active one, makes the new one active, then enters
// it, so a state may enter another from inside its own Enter or Exit.
//
//   stateMachine->AddState(typeid(LoadState), std::make_shared<LoadState>());
//   stateMachine->Enter<LoadState>();
//   stateMachine->Enter<GameState, std::string>("Game");      // a payload state
//   stateMachine->Enter(typeid(GameState), std::string("Game"));
//
// A payload is handed over as its own type: pass the type the state's IState takes.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/services/i_service.h"
#include "framework/state_machine/i_state.h"

namespace Kivo::Services::StateMachine {

class IStateMachineService : public virtual IKivoService {
 public:
  virtual void AddState(const std::type_info& type, std::shared_ptr<IExitableState> state) = 0;

  template <class TState>
  requires std::is_base_of_v<IState<>, TState>
  void Enter() { Enter(typeid(TState)); }

  template <class TState, class TPayload>
  requires std::is_base_of_v<IState<TPayload>, TState>
  void Enter(TPayload payload) { Enter(typeid(TState), std::move(payload)); }

  // "State '<type>' is not found" when it was never added; "Cannot change state. Wrong
  // state type" when the state has no Enter(). Either way the active state was exited.
  virtual void Enter(const std::type_info& stateType) = 0;

  // As above, for a state that takes a TPayload.
  template <class TPayload>
  void Enter(const std::type_info& stateType, TPayload payload) {
    if (auto* state = AsEnterable<IState<TPayload>>(ChangeState(stateType))) state->Enter(std::move(payload));
  }

 protected:
  // Logs the entry, exits the active state, and makes the state of `stateType` active:
  // the state found, or none.
  virtual IExitableState* ChangeState(const std::type_info& stateType) = 0;
  // "Cannot change state. Wrong state type".
  virtual void ReportWrongStateType() = 0;

  template <class TInterface>
  TInterface* AsEnterable(IExitableState* state) {
    auto* enterable = dynamic_cast<TInterface*>(state);
    if (enterable == nullptr) ReportWrongStateType();
    return enterable;
  }
};

}  // namespace Kivo::Services::StateMachine
