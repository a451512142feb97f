#pragma once

// The game scene as the game state opens it, over the game's project services and the
// shipped resources (a test rewrites the records it needs before starting): the UI
// camera and canvas, the player, the enemy stream and the HUD. The pointer is pressed
// and released at screen points, one frame each.
//
//   SetSkillValue("Skill4", "BombCooldown", 0.5);
//   StartGame({.Bomb = 10});
//   Tap(kPlayArea);
//   EXPECT_EQ(Live<Combat::Bomb>().size(), 1u);

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/localization/localization_service.h"
#include "engine/backends/backends.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/services/service_lookup.h"
#include "game/spawner/i_spawner_service.h"
#include "game/spawner/spawner_service.h"
#include "game/ui/i_ui_service.h"
#include "persistence/numbers/numbers_service.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/game/services/support/game_services_fixture.h"
#include "tests/game/support/live_components.h"
#include "tests/game/support/recording_statistics_service.h"
#include "tests/game/support/scripted_mediation_service.h"

namespace App::Testing {

// What of the game scene a test starts.
struct GameParts {
  bool Player = true;
  bool Enemies = true;
  bool Hud = true;
};

class GameSceneFixture : public GameServicesFixture {
 protected:
  // A point of the play area, above the shop, on a 540 x 960 screen.
  static constexpr Engine::Vector2 kPlayArea{270.0f, 700.0f};

  void SetUp() override {
    Engine::Input::Reset();
    CopyProjectResources(".");
  }
  ~GameSceneFixture() override { Engine::Input::Reset(); }

  // One curve skill (radius, throw cooldown or spawn interval) that stays at `value`
  // at every level.
  void SetSkillValue(std::string_view skillId, std::string_view type, float value) const {
    const bool grows = type == "BombRadius";
    WriteSkill(skillId, fmt::format(R"("$type": "{0}StaticData", "SkillType": "{0}", "Price": {1},
                                       "StartValue": {2}, "{3}": {2}, "{4}": 0.5)",
                                    type, kPrice, value, grows ? "MaxValue" : "MinValue",
                                    grows ? "GrowthFactor" : "DecayFactor"));
  }

  // Starts the project's services on `stored`, loads the game scene and does what the
  // game state does once it is loaded.
  void StartGame(ProgressData stored = {}, GameParts parts = {}) {
    StartApplication();
    Engine::Backends::InstallAll(App(), false,
                                 {.Width = static_cast<int>(_screenSize.x), .Height = static_cast<int>(_screenSize.y)});
    _host = Engine::GameObject::Create("Host");
    Engine::DontDestroyOnLoad(*_host);
    using namespace Kivo::Services;
    Register<CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<CoroutineRunner::CoroutineRunnerService>(_host->GetTransform()));
    Register<Preferences::IPreferencesService>(std::make_shared<Preferences::PreferencesService>());
    Register<Numbers::INumbersService>(std::make_shared<Numbers::NumbersService>());
    Register<Localization::ILocalizationService>(std::make_shared<Localization::LocalizationService>());
    _mediation = Register<Kivo::Services::Mediation::IMediationService>(std::make_shared<ScriptedMediationService>());
    _statistics =
        Register<Scripts::Services::Statistics::IStatisticsService>(std::make_shared<RecordingStatisticsService>());
    StartServices(std::move(stored));
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
    // As the game scene's bootstrap does.
    Container().RegisterSingle<Scripts::Services::Spawner::ISpawnerService>(
        std::make_shared<Scripts::Services::Spawner::SpawnerService>(), ServiceType::Scene);
    Container().SetupFromBehaviourAsync(ServiceType::Scene).Detach();
    UI().UISceneSetup();
    if (auto spawner = ServiceLookup::Get<Scripts::Services::Spawner::ISpawnerService>()) {
      if (parts.Player) spawner->SpawnPlayer();
      if (parts.Enemies) spawner->StartSpawnEnemy();
    }
    if (parts.Hud) UI().CreateWindow(Scripts::Data::WindowId::GameHUD);
  }

  // Stored progress with this balance and these skill levels (every catalogue skill at
  // level 0 when there are none).
  static ProgressData Stored(double bomb, std::vector<Scripts::Progress::SkillData> skills = {}) {
    ProgressData stored;
    stored.Bomb = bomb;
    stored.Skills = std::move(skills);
    return stored;
  }

  // The headless screen's size in pixels, from the start when called before StartGame,
  // else at once, as a window resized while the game runs.
  void SetScreenSize(Engine::Vector2 size) {
    _screenSize = size;
    if (auto* screen = dynamic_cast<Engine::NullGraphics*>(Engine::IGraphics::Current())) screen->SetScreenSize(size);
  }

  // The HUD's ad controls ask it; no ad is ready until the test says so.
  ScriptedMediationService& Mediation() { return *_mediation; }
  // The new player's steps the game reported.
  RecordingStatisticsService& Statistics() { return *_statistics; }

  static Scripts::Services::UI::IUIService& UI() {
    return *Kivo::Services::ServiceLookup::Get<Scripts::Services::UI::IUIService>();
  }

  // The pointer goes down at `screen` in one frame and up in the next.
  void Tap(const Engine::Vector2& screen) {
    Engine::Input::SetPointerPosition(screen);
    Engine::Input::PressPointer();
    App().RunFrame();
    Engine::Input::ReleasePointer();
    App().RunFrame();
  }

  static constexpr double kPrice = 100;

 private:
  Engine::GameObject* _host = nullptr;
  Engine::Vector2 _screenSize{540.0f, 960.0f};
  std::shared_ptr<ScriptedMediationService> _mediation;
  std::shared_ptr<RecordingStatisticsService> _statistics;
};

}  // namespace App::Testing
