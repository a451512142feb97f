#include "game/bootstrap/project_behaviour.h"

#include "engine/scene/component_registry.h"
#include "framework/state_machine/i_state_machine_service.h"
#include "game/states/game_state.h"
#include "game/states/load_state.h"
#include "game/states/menu_state.h"
#include "game/states/reset_game_state.h"

namespace App::Scripts::Bootstrap {

// The states look up the services they use as they are made: every project service is
// ready by now.
void ProjectBehaviour::PostAwake() {
  using namespace States;
  auto stateMachine = GetService<Kivo::Services::StateMachine::IStateMachineService>();
  if (!stateMachine) return;
  stateMachine->AddState(typeid(LoadState), std::make_shared<LoadState>());
  stateMachine->AddState(typeid(MenuState), std::make_shared<MenuState>());
  stateMachine->AddState(typeid(GameState), std::make_shared<GameState>());
  stateMachine->AddState(typeid(ResetGameState), std::make_shared<ResetGameState>());
  stateMachine->Enter<LoadState>();
}

ENGINE_COMPONENT(ProjectBehaviour)

}  // namespace App::Scripts::Bootstrap
