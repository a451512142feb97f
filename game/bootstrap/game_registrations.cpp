// The game's rows of its bootstraps' registration tables: the save/load service for the
// game's progress and the game's five project services, in this order, and the game
// scene's spawner. The bootstraps themselves know no concrete service.

#include "game/bootstrap/game_behaviour.h"
#include "game/bootstrap/project_behaviour.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/currency_service.h"
#include "game/services/skills/skills_service.h"
#include "game/services/statistics/statistics_service.h"
#include "game/spawner/spawner_service.h"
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

void GameBehaviour::RegisterGameServices() {
  RegisterService<Services::Spawner::ISpawnerService>(std::make_shared<Services::Spawner::SpawnerService>());
}

}  // namespace App::Scripts::Bootstrap
