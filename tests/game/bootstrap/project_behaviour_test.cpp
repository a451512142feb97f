#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/static_data/i_static_data_service.h"
#include "tests/game/support/booted_game_fixture.h"

namespace App::Testing {
namespace {

using Engine::LogChannel;
using Scripts::Progress::ProgressData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first scene as the executable ships it, with the game's services.
class GameServicesTest : public BootedGameFixture {};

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
  Store(progress);
  for (int run = 0; run < 2; ++run) {
    Boot();
    ASSERT_NE(SaveLoad(), nullptr);
    EXPECT_EQ(SaveLoad()->GetProgressData(), progress) << "run " << run;
    StopApplication();
  }
  EXPECT_THAT(Captured().Lines(LogChannel::Error), testing::IsEmpty());
}

TEST_F(GameServicesTest, AFirstStartStoresTheEmptyProgressAndEveryServiceStartsFromZero) {
  Boot();
  EXPECT_EQ(Engine::PlayerPrefs::GetString("ProgressData"), R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})");
  EXPECT_EQ(Service<Scripts::Services::Currency::ICurrencyService>().Bomb(), 0);
  const auto& skills = Service<Scripts::Services::Skills::ISkillsService>().Skills();
  ASSERT_FALSE(skills.empty());
  for (const auto& skill : skills) EXPECT_EQ(skill->Level(), 0) << Engine::ToString(skill->SkillId());
  App().RunFrames(1);
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, 0);
}

TEST_F(GameServicesTest, PlayTimeBalanceAndLevelsAreSavedAtTheEndOfARunAndTheNextRunGoesOnFromThem) {
  using Scripts::Services::Currency::ICurrencyService;
  using Scripts::Services::Skills::ISkillsService;
  Boot();
  App().Advance(3.5);
  Service<ICurrencyService>().AddBomb(42.5);
  // With what the character has earned by itself meanwhile.
  const double balance = Service<ICurrencyService>().Bomb();
  EXPECT_GT(balance, 42.5);
  const auto& skills = Service<ISkillsService>().Skills();
  ASSERT_GE(skills.size(), 2u);
  skills[1]->AddLevel();
  skills[1]->AddLevel();
  StopApplication();

  StartApplication();
  const ProgressData stored = Stored();
  StopApplication();
  // A second counts as it begins: at 0, 1, 2 and 3 seconds.
  EXPECT_EQ(stored.PlayTimeSec, 4);
  EXPECT_EQ(stored.Bomb, balance);
  ASSERT_GE(stored.Skills.size(), 2u);
  EXPECT_EQ(stored.Skills[1].Level, 2);
  EXPECT_EQ(stored.Skills[0].Level, 0);

  Boot();
  EXPECT_EQ(Service<ICurrencyService>().Bomb(), balance);
  EXPECT_EQ(Service<ISkillsService>().Skills()[1]->Level(), 2);
  App().Advance(1.5);
  SaveLoad()->SaveProgress(Kivo::Services::SaveLoad::SaveType::Manual);
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, 6);
}

}  // namespace
}  // namespace App::Testing
