#pragma once

// The game as the executable starts it, headless, from the first scene over the shipped
// resources (a test rewrites the files it needs before booting) and the real store:
//
//   Store({.PlayTimeSec = 60, .Bomb = 10});
//   BootIntoGame();
//   EXPECT_EQ(Service<ICurrencyService>().Bomb(), 11);

#include <memory>
#include <string>

#include "engine/backends/backends.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "framework/scene_loader/loading_curtain.h"
#include "framework/services/service_lookup.h"
#include "game/progress/progress_data.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/serialization/json_extensions.h"
#include "platform/app_services/simulated_app_services_sdk.h"
#include "tests/common/framework_fixture.h"
#include "tests/game/support/live_components.h"

namespace App::Testing {

// The shipped settings check the application services' dependencies at start-up, which
// takes frames; here the check answers at once, so that the whole project set-up happens
// inside LoadScene.
class AnsweredDependencyCheck {
 public:
  AnsweredDependencyCheck() {
    Platform::AppServices::AppServicesSdkSettings settings;
    settings.CheckFrames = 0;
    Platform::AppServices::AppServicesSdk::SetCurrent(
        std::make_shared<Platform::AppServices::SimulatedAppServicesSdk>(settings));
  }
  ~AnsweredDependencyCheck() { Platform::AppServices::AppServicesSdk::SetCurrent(nullptr); }
  AnsweredDependencyCheck(const AnsweredDependencyCheck&) = delete;
  AnsweredDependencyCheck& operator=(const AnsweredDependencyCheck&) = delete;
};

class BootedGameFixture : public Kivo::Testing::FrameworkFixture {
 protected:
  using ProgressData = Scripts::Progress::ProgressData;

  void SetUp() override { CopyProjectResources("."); }

  // Starts the application and opens the first scene; the project's services are set up
  // inside that call, the game scene loads in the frames that follow.
  void Boot() {
    StartApplication();
    Engine::Backends::InstallAll(App(), false);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
  }

  // Boots and plays until the game scene is set up and the curtain is gone.
  void BootIntoGame() {
    Boot();
    App().Advance(kSceneLoadSeconds);
  }

  // Writes `progress` into the store, as a run before this one would have.
  void Store(const ProgressData& progress) {
    StartApplication();
    Engine::PlayerPrefs::SetString("ProgressData", Kivo::Extensions::JsonExtensions::ToJson(progress));
    Engine::PlayerPrefs::Save();
    StopApplication();
  }

  // The progress the store holds now.
  static ProgressData Stored() {
    return Kivo::Extensions::JsonExtensions::FromJson<ProgressData>(Engine::PlayerPrefs::GetString("ProgressData"));
  }

  template <class TService>
  static TService& Service() {
    auto service = Kivo::Services::ServiceLookup::Get<TService>();
    EXPECT_NE(service, nullptr);
    return *service;
  }

  static std::shared_ptr<Kivo::Services::SaveLoad::ISaveLoadService<ProgressData>> SaveLoad() {
    return Kivo::Services::ServiceLookup::Get<Kivo::Services::SaveLoad::ISaveLoadService<ProgressData>>();
  }

  static bool CurtainShown() {
    const auto curtains = Live<Kivo::Services::SceneLoader::LoadingCurtain>();
    return !curtains.empty() && curtains.front()->GetGameObject().IsActiveSelf();
  }

  // Long enough for a load behind the curtain.
  static constexpr double kSceneLoadSeconds = 2;

 private:
  AnsweredDependencyCheck _dependencyCheck;
};

}  // namespace App::Testing
