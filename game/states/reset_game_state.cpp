/*
 * Carries a confirmed reset from the skills service's event to a fresh game scene. The handler
 * only asks the state machine to enter this state; the wiping, saving and restart all happen in
 * Enter, whose steps depend on their order.
 */
#include "game/states/reset_game_state.h"

#include <string>

#include "engine/core/event.h"
#include "game/data/scene_names.h"
#include "game/states/game_state.h"

namespace App::Scripts::States {

using Kivo::Services::SaveLoad::ISaveLoadService;
using Kivo::Services::SaveLoad::SaveType;

ResetGameState::ResetGameState()
    : _stateMachine(GetService<Kivo::Services::StateMachine::IStateMachineService>()),
      _saveLoad(GetService<ISaveLoadService<Progress::ProgressData>>()),
      _currency(GetService<Services::Currency::ICurrencyService>()),
      _skills(GetService<Services::Skills::ISkillsService>()),
      _sceneLoader(GetService<Kivo::Services::SceneLoader::ISceneLoaderService>()) {
  if (_sceneLoader) _loadingCurtain = _sceneLoader->LoadingCurtain();
  if (_skills) _skills->OnResetGameConfirmed().Subscribe(ENGINE_ACTION(&ResetGameState::OnResetGameConfirmed));
}

ResetGameState::~ResetGameState() {
  // The subscription is bound to this object, so it must end with it.
  if (_skills) _skills->OnResetGameConfirmed().Unsubscribe(ENGINE_ACTION(&ResetGameState::OnResetGameConfirmed));
}

void ResetGameState::OnResetGameConfirmed() {
  if (_stateMachine) _stateMachine->Enter<ResetGameState>();
}

void ResetGameState::Enter() {
  if (auto* curtain = _loadingCurtain.Get()) curtain->Show();
  if (_currency) _currency->Reset();
  if (_skills) _skills->Reset();
  // Has to follow both resets: saving collects the services' current values, so an earlier save
  // would store the old levels.
  if (_saveLoad) _saveLoad->SaveProgress(SaveType::Manual);
  if (_stateMachine) _stateMachine->Enter<GameState, std::string>(Engine::ToString(Data::SceneNames::Game));
}

}  // namespace App::Scripts::States
