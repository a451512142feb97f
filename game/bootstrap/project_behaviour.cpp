#include "game/bootstrap/project_behaviour.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/currency_service.h"
#include "game/services/skills/skills_service.h"
#include "game/services/statistics/statistics_service.h"
#include "game/static_data/static_data_service.h"
#include "game/ui/ui_service.h"
#include "persistence/preferences/i_preferences_service.h"
#include "persistence/preferences/saturating_increment.h"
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

void ProjectBehaviour::PostAwake() {
  // Until the game arrives, the start proves the services work (it counts launches) and
  // opens the engine demo to play with.
  if (auto preferences = GetService<Kivo::Services::Preferences::IPreferencesService>()) {
    const int launch = Kivo::Services::Preferences::SaturatingIncrement(preferences->LoadInt("LaunchCount", 0));
    preferences->SaveInt("LaunchCount", launch);
    Info("Launch " + std::to_string(launch) + ": the services are ready; the game itself is not built yet", true);
  }
  Engine::SceneManager::LoadSceneAsync("EngineDemo");
}

ENGINE_COMPONENT(ProjectBehaviour)

}  // namespace App::Scripts::Bootstrap
