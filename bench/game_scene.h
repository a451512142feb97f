#pragma once

// The game scene as the game state opens it, headless, for the game's benchmarks: the
// game's project services over a fresh store, the game scene with its spawner, the UI,
// the player, the enemy stream and the HUD. The shipped resources are copied to a
// temporary folder first, where the benchmark may change records before the start.
//
//   Bench::GameScene game([](const std::filesystem::path& resources) { ... });
//   game.App().Advance(5.0);

#include <filesystem>
#include <functional>
#include <memory>

#include "bench/temporary_folder.h"
#include "device/localization/localization_service.h"
#include "engine/app/application.h"
#include "engine/backends/backends.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/factory/factory_service.h"
#include "framework/services/service.h"
#include "framework/services/service_lookup.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/currency_service.h"
#include "game/services/skills/skills_service.h"
#include "game/services/spawner/spawner_service.h"
#include "game/static_data/static_data_service.h"
#include "game/ui/ui_service.h"
#include "persistence/numbers/numbers_service.h"
#include "persistence/preferences/preferences_service.h"
#include "persistence/save_load/save_load_service.h"

namespace Bench {

class GameScene {
 public:
  using EditResources = std::function<void(const std::filesystem::path& resources)>;

  explicit GameScene(const EditResources& edit = {}) {
    const auto resources = _folder.Path() / "resources";
    std::filesystem::copy(std::filesystem::path(KIVO_SOURCE_DIR) / "resources", resources,
                          std::filesystem::copy_options::recursive);
    if (edit) edit(resources);
    Engine::ApplicationOptions options;
    options.ResourcesRoot = resources;
    options.DataDirectory = _folder.Path() / "data";
    _app = std::make_unique<Engine::Application>(options);
    Engine::Backends::InstallAll(*_app, false);
    Engine::GameObject* host = Engine::GameObject::Create("Host");
    Engine::DontDestroyOnLoad(*host);
    RegisterProjectServices(*host);
    _container->SetupFromBehaviourAsync(Kivo::Services::ServiceType::Project).Detach();
    Engine::SceneManager::LoadScene("Game");
    _container->RegisterSingle<App::Scripts::Services::Spawner::ISpawnerService>(
        std::make_shared<App::Scripts::Services::Spawner::SpawnerService>(), Kivo::Services::ServiceType::Scene);
    _container->SetupFromBehaviourAsync(Kivo::Services::ServiceType::Scene).Detach();
    Opened();
  }
  ~GameScene() {
    _container->DestroyFromBehaviour(Kivo::Services::ServiceType::Scene);
    _container->DestroyFromBehaviour(Kivo::Services::ServiceType::Project);
    _app.reset();
  }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  Engine::Application& App() { return *_app; }

  template <class TService>
  static TService& Get() {
    return *Kivo::Services::ServiceLookup::Get<TService>();
  }

 private:
  void RegisterProjectServices(Engine::GameObject& host) {
    using namespace Kivo::Services;
    using namespace App::Scripts::Services;
    _container = std::make_shared<Service>(std::make_shared<Kivo::Settings::KivoSettings>());
    Register<CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<CoroutineRunner::CoroutineRunnerService>(host.GetTransform()));
    Register<Factory::IFactoryService>(std::make_shared<Factory::FactoryService>());
    Register<Preferences::IPreferencesService>(std::make_shared<Preferences::PreferencesService>());
    Register<SaveLoad::ISaveLoadService<App::Scripts::Progress::ProgressData>>(
        std::make_shared<SaveLoad::SaveLoadService<App::Scripts::Progress::ProgressData>>());
    Register<Numbers::INumbersService>(std::make_shared<Numbers::NumbersService>());
    Register<Localization::ILocalizationService>(std::make_shared<Localization::LocalizationService>());
    Register<StaticData::IStaticDataService>(std::make_shared<StaticData::StaticDataService>());
    Register<UI::IUIService>(std::make_shared<UI::UIService>());
    Register<Currency::ICurrencyService>(std::make_shared<Currency::CurrencyService>());
    Register<Skills::ISkillsService>(std::make_shared<Skills::SkillsService>());
  }

  template <class I, class T>
  void Register(std::shared_ptr<T> service) {
    _container->RegisterSingle<I>(std::move(service), Kivo::Services::ServiceType::Project);
  }

  // What the game state does once the game scene is loaded.
  static void Opened() {
    auto& ui = Get<App::Scripts::Services::UI::IUIService>();
    ui.UISceneSetup();
    auto& spawner = Get<App::Scripts::Services::Spawner::ISpawnerService>();
    spawner.SpawnPlayer();
    spawner.StartSpawnEnemy();
    ui.CreateWindow(App::Scripts::Data::WindowId::GameHUD);
  }

  TemporaryFolder _folder;
  std::unique_ptr<Engine::Application> _app;
  std::shared_ptr<Kivo::Services::Service> _container;
};

}  // namespace Bench
