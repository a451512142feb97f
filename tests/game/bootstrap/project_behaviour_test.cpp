#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/backends/backends.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/service_lookup.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/static_data/i_static_data_service.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/serialization/json_extensions.h"
#include "platform/app_services/simulated_app_services_sdk.h"
#include "tests/common/engine_fixture.h"
#include "tests/framework/support/framework_fixture.h"

namespace App::Testing {
namespace {

using namespace Engine;

// The shipped settings check the application services' dependencies at start-up, which
// takes frames; here the check answers at once, so that the whole start happens inside
// LoadScene.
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

// The first scene as the executable ships it, headless.
class ProjectBehaviourTest : public Engine::Testing::EngineFixture {
 private:
  AnsweredDependencyCheck _dependencyCheck;
};

TEST_F(ProjectBehaviourTest, TheLaunchCounterStopsAtItsLargestValue) {
  CopyProjectResources(".");
  StartApplication();
  Backends::InstallAll(App(), false);
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  PlayerPrefs::SetInt("LaunchCount", kMax);
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  App().RunFrames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), kMax);
  EXPECT_TRUE(Captured().Contains("Launch " + std::to_string(kMax) + ":"));
}

using Kivo::Services::SaveLoad::ISaveLoadService;
using Scripts::Progress::ProgressData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first scene as the executable ships it, with the game's services.
class GameServicesTest : public Kivo::Testing::FrameworkFixture {
 protected:
  void SetUp() override { CopyProjectResources("."); }
  void Boot() {
    StartApplication();
    Backends::InstallAll(App(), false);
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  }
  static std::shared_ptr<ISaveLoadService<ProgressData>> SaveLoad() {
    return Kivo::Services::ServiceLookup::Get<ISaveLoadService<ProgressData>>();
  }

 private:
  AnsweredDependencyCheck _dependencyCheck;
};

TEST_F(GameServicesTest, TheProgressServiceTakesItsPlaceInTheTableAndStaticDataLeadsTheGamesServices) {
  WriteResource("KivoSettings.json", R"({"Debug": true, "SaveLoad": true, "StateMachine": true})");
  Boot();
  std::vector<std::string> registered;
  for (const auto& line : Captured().Lines()) {
    if (line.find("registered. Count services") != std::string::npos) registered.push_back(line);
  }
  EXPECT_THAT(
      registered,
      ElementsAre(HasSubstr("'LoggerService'"), HasSubstr("'CoroutineRunnerService'"), HasSubstr("'EventBusService'"),
                  HasSubstr("'FactoryService'"), HasSubstr("'PreferencesService'"), HasSubstr("'SaveLoadService'"),
                  HasSubstr("'StateMachineService'"), HasSubstr("'StaticDataService'"), HasSubstr("'UIService'"),
                  HasSubstr("'StatisticsService'"), HasSubstr("'CurrencyService'"), HasSubstr("'SkillsService'")));
  ASSERT_NE(SaveLoad(), nullptr);
  EXPECT_TRUE(SaveLoad()->IsReady());
  EXPECT_NE(Kivo::Services::ServiceLookup::Get<Scripts::Services::StaticData::IStaticDataService>(), nullptr);
}

TEST_F(GameServicesTest, TheProgressOfOneRunIsReadByTheNext) {
  const ProgressData progress{
      125, 0.1 + 0.2, {{Scripts::Data::SkillId::Skill3, 4}, {Scripts::Data::SkillId::Skill1, 2}}};
  StartApplication();
  PlayerPrefs::SetString("ProgressData", Kivo::Extensions::JsonExtensions::ToJson(progress));
  PlayerPrefs::Save();
  StopApplication();
  for (int run = 0; run < 2; ++run) {
    Boot();
    ASSERT_NE(SaveLoad(), nullptr);
    EXPECT_EQ(SaveLoad()->GetProgressData(), progress) << "run " << run;
    StopApplication();
  }
  // Until their templates exist, the window, player and enemy catalogues may be missing.
  for (const auto& line : Captured().Lines(LogChannel::Error)) EXPECT_THAT(line, HasSubstr("StaticData' not found"));
}

template <class TService>
TService& Get() {
  auto service = Kivo::Services::ServiceLookup::Get<TService>();
  EXPECT_NE(service, nullptr);
  return *service;
}

TEST_F(GameServicesTest, AFirstStartStoresTheEmptyProgressAndEveryServiceStartsFromZero) {
  Boot();
  EXPECT_EQ(PlayerPrefs::GetString("ProgressData"), R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})");
  EXPECT_EQ(Get<Scripts::Services::Currency::ICurrencyService>().Bomb(), 0);
  const auto& skills = Get<Scripts::Services::Skills::ISkillsService>().Skills();
  ASSERT_FALSE(skills.empty());
  for (const auto& skill : skills) EXPECT_EQ(skill->Level(), 0) << Engine::ToString(skill->SkillId());
  App().RunFrames(1);
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, 0);
}

TEST_F(GameServicesTest, PlayTimeBalanceAndLevelsAreSavedAtTheEndOfARunAndTheNextRunGoesOnFromThem) {
  Boot();
  App().Advance(3.5);
  Get<Scripts::Services::Currency::ICurrencyService>().AddBomb(42.5);
  const auto& skills = Get<Scripts::Services::Skills::ISkillsService>().Skills();
  ASSERT_GE(skills.size(), 2u);
  skills[1]->AddLevel();
  skills[1]->AddLevel();
  StopApplication();

  const auto stored = Kivo::Extensions::JsonExtensions::FromJson<ProgressData>([&] {
    StartApplication();
    return PlayerPrefs::GetString("ProgressData");
  }());
  StopApplication();
  // A second counts as it begins: at 0, 1, 2 and 3 seconds.
  EXPECT_EQ(stored.PlayTimeSec, 4);
  EXPECT_EQ(stored.Bomb, 42.5);
  ASSERT_GE(stored.Skills.size(), 2u);
  EXPECT_EQ(stored.Skills[1].Level, 2);
  EXPECT_EQ(stored.Skills[0].Level, 0);

  Boot();
  EXPECT_EQ(Get<Scripts::Services::Currency::ICurrencyService>().Bomb(), 42.5);
  EXPECT_EQ(Get<Scripts::Services::Skills::ISkillsService>().Skills()[1]->Level(), 2);
  App().Advance(1.5);
  SaveLoad()->SaveProgress(Kivo::Services::SaveLoad::SaveType::Manual);
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, 6);
}

}  // namespace
}  // namespace App::Testing
