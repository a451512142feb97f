// The game's rows of its bootstraps' registration tables: the save/load service for the
// game's progress, the game's project services and the game scene's services. A new game
// service is its folder and its row here; the bootstraps themselves know no concrete
// service.

#include <memory>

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

namespace {

// A service and the interface it is registered under.
template <class TInterface, class TService>
struct ServiceRow {
  using Interface = TInterface;
  static std::shared_ptr<TService> Make() { return std::make_shared<TService>(); }
};

// Rows registered in their order.
template <class... Rows>
struct ServiceTable {
  template <class Register>
  static void ForEach(Register&& registerRow) {
    (registerRow(Rows{}), ...);
  }
};

// After every framework service, so they are injected and initialised after all of them
// and in this order; the static data first, since the others read it as they start.
using ProjectServices =
    ServiceTable<ServiceRow<Services::StaticData::IStaticDataService, Services::StaticData::StaticDataService>,
                 ServiceRow<Services::UI::IUIService, Services::UI::UIService>,
                 ServiceRow<Services::Statistics::IStatisticsService, Services::Statistics::StatisticsService>,
                 ServiceRow<Services::Currency::ICurrencyService, Services::Currency::CurrencyService>,
                 ServiceRow<Services::Skills::ISkillsService, Services::Skills::SkillsService>>;

// For as long as the game scene lives.
using GameSceneServices =
    ServiceTable<ServiceRow<Services::Spawner::ISpawnerService, Services::Spawner::SpawnerService>>;

}  // namespace

void ProjectBehaviour::RegisterSaveLoadService() {
  using namespace Kivo::Services::SaveLoad;
  RegisterService<ISaveLoadService<Progress::ProgressData>>(
      std::make_shared<SaveLoadService<Progress::ProgressData>>());
}

void ProjectBehaviour::RegisterGameServices() {
  ProjectServices::ForEach([this]<class Row>(Row) { RegisterService<typename Row::Interface>(Row::Make()); });
}

void GameBehaviour::RegisterGameServices() {
  GameSceneServices::ForEach([this]<class Row>(Row) { RegisterService<typename Row::Interface>(Row::Make()); });
}

}  // namespace App::Scripts::Bootstrap
