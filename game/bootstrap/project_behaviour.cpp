#include "game/bootstrap/project_behaviour.h"

#include "engine/scene/component_registry.h"
#include "framework/state_machine/i_state_machine_service.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/currency_service.h"
#include "game/services/skills/skills_service.h"
#include "game/services/statistics/statistics_service.h"
#include "game/states/game_state.h"
#include "game/states/load_state.h"
#include "game/states/menu_state.h"
#include "game/states/reset_game_state.h"
#include "game/static_data/static_data_service.h"
#include "game/ui/ui_service.h"
#include "persistence/save_load/save_load_service.h"

namespace App::Scripts::Bootstrap {

void ProjectBehaviour::RegisterSaveLoadService() {
  using namespace Kivo::Services::SaveLoad;
  RegisterService<ISaveLoadService<Progress::ProgressData>>(
      std::make_shared<SaveLoadService<Progress::ProgressData>>());
}

void ProjectBehaviour::RegisterGameServices() {
  using namespace Services::StaticData;
  RegisterService<IStaticDataService>(std::make_shared<StaticDataService>());
  RegisterService<Services::UI::IUIService>(std::make_shared<Services::UI::UIService>());
  RegisterService<Services::Statistics::IStatisticsService>(
      std::make_shared<Services::Statistics::StatisticsService>());
  RegisterService<Services::Currency::ICurrencyService>(std::make_shared<Services::Currency::CurrencyService>());
  RegisterService<Services::Skills::ISkillsService>(std::make_shared<Services::Skills::SkillsService>());
}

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
