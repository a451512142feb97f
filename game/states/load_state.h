#pragma once

#include <memory>

#include "framework/services/net_kivo.h"
#include "framework/state_machine/i_state.h"
#include "framework/state_machine/i_state_machine_service.h"

namespace App::Scripts::States {

// The first state: hands over at once to the game state with the game scene.
class LoadState final : public Kivo::Services::NetKivo, public Kivo::Services::StateMachine::IState<> {
 public:
  LoadState();

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<Kivo::Services::StateMachine::IStateMachineService> _stateMachine;
};

}  // namespace App::Scripts::States
