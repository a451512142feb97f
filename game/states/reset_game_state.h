#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/scene_loader/i_loading_curtain.h"
#include "framework/scene_loader/i_scene_loader_service.h"
#include "framework/services/net_kivo.h"
#include "framework/state_machine/i_state.h"
#include "framework/state_machine/i_state_machine_service.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "persistence/save_load/i_save_load_service.h"

namespace App::Scripts::States {

// Wipes the balance and every skill level (play time stays), stores that at once, and
// starts the game scene again. A refused save does not stop it: the game goes on from
// the reset values in memory. Entered when the player confirms the reset skill: from
// its making on it listens to the skills service for that.
class ResetGameState final : public Kivo::Services::NetKivo, public Kivo::Services::StateMachine::IState<> {
 public:
  ResetGameState();
  ~ResetGameState() override;
  ResetGameState(const ResetGameState&) = delete;
  ResetGameState& operator=(const ResetGameState&) = delete;

  void Enter() override;
  void Exit() override {}

 private:
  void OnResetGameConfirmed();

  std::shared_ptr<Kivo::Services::StateMachine::IStateMachineService> _stateMachine;
  std::shared_ptr<Kivo::Services::SaveLoad::ISaveLoadService<Progress::ProgressData>> _saveLoad;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  std::shared_ptr<Services::Skills::ISkillsService> _skills;
  std::shared_ptr<Kivo::Services::SceneLoader::ISceneLoaderService> _sceneLoader;
  Engine::Ref<Kivo::Services::SceneLoader::ILoadingCurtain> _loadingCurtain;
};

}  // namespace App::Scripts::States
