/*
 * Passes straight on to GameState, giving it the Game scene's name as text; without a state
 * machine, Enter does nothing.
 */
#include "game/states/load_state.h"

#include <string>

#include "game/data/scene_names.h"
#include "game/states/game_state.h"

namespace App::Scripts::States {

LoadState::LoadState() : _stateMachine(GetService<Kivo::Services::StateMachine::IStateMachineService>()) {}

void LoadState::Enter() {
  if (_stateMachine) _stateMachine->Enter<GameState, std::string>(Engine::ToString(Data::SceneNames::Game));
}

}  // namespace App::Scripts::States
