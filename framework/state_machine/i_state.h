#pragma once

// A state entered without a payload implements IState<>; one entered with a payload,
// IState<TPayload>. A state may implement both.
//
//   class GameState final : public IState<std::string> {
//     void Enter(std::string sceneName) override;
//     void Exit() override;
//   };

#include "framework/state_machine/i_exitable_state.h"

namespace Kivo::Services::StateMachine {

template <class TPayload = void>
class IState : public virtual IExitableState {
 public:
  virtual void Enter(TPayload payload) = 0;
};

template <>
class IState<void> : public virtual IExitableState {
 public:
  virtual void Enter() = 0;
};

}  // namespace Kivo::Services::StateMachine
