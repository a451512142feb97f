/*
 * Checks what the game's services do with stored progress: the order in which they register, what
 * a first start writes, what one run hands to the next, and how values out of range are brought
 * back. A test puts a record in the store, boots, and compares the loaded progress and the
 * services with it; stopping and starting the application then shows what was saved. The table of
 * hostile records shares one test body, and each row pairs the stored record with the one expected
 * after loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/static_data/i_static_data_service.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/game/support/booted_game_fixture.h"
#include "tests/game/support/shipped_skills.h"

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
    // Filtering keeps the log's order, and ElementsAre demands all twelve matches in that order
    // and nothing more, so an added, dropped or moved service fails the test.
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
  using Scripts::Data::SkillId;
  // 0.1 + 0.2 is 0.30000000000000004 as a double, so the balance comes back equal only if it is
  // stored with all its digits.
  const ProgressData progress{125, 0.1 + 0.2, {{SkillId::Skill1, 2}, {SkillId::Skill3, 4}}};
  Store(progress);
  Boot();
  ASSERT_NE(SaveLoad(), nullptr);
  EXPECT_EQ(SaveLoad()->GetProgressData(), progress);
  StopApplication();
  // The first run has added the shipped skills that the stored progress did not name,
  // each before the first stored one of a higher id.
  ProgressData completed = progress;
  completed.Skills.clear();
  for (const SkillId id : ShippedSkills()) {
    // Skill1 keeps its 2 and Skill3 its 4, while Skill2, which was not stored, comes between them
    // with 0.
    completed.Skills.push_back({id, id == SkillId::Skill1 ? 2 : id == SkillId::Skill3 ? 4 : 0});
  }
  Boot();
  ASSERT_NE(SaveLoad(), nullptr);
  EXPECT_EQ(SaveLoad()->GetProgressData(), completed);
  EXPECT_THAT(Captured().Lines(LogChannel::Error), testing::IsEmpty());
}

TEST_F(GameServicesTest, AFirstStartStoresTheEmptyProgressAndEveryServiceStartsFromZero) {
  Boot();
  // The stored text lists no skills yet, although the service below already offers them at level
  // 0.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("ProgressData"), R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})");
  EXPECT_EQ(Service<Scripts::Services::Currency::ICurrencyService>().Bomb(), 0);
  const auto& skills = Service<Scripts::Services::Skills::ISkillsService>().Skills();
  // Without this the loop below would pass on an empty list.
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

  // Started only to read what the run left in the store, and stopped again before the next run
  // boots.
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
  // The 4 stored seconds plus the two that begin at 0 and 1 within the 1.5 seconds of this run.
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, 6);
}

// Values no play produces, as a hand-edited store can hold them.
struct HostileCase {
  const char* Name;
  ProgressData Stored;
  ProgressData Loaded;
  // The middle of the expected error line: the field, the value found and the value taken instead.
  const char* Change;
};

void PrintTo(const HostileCase& test, std::ostream* out) { *out << test.Name; }

class HostileProgressTest : public GameServicesTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileProgressTest, IsBroughtIntoRangeWithOneLineAndTheStoredTextIsKept) {
  using Scripts::Services::Currency::ICurrencyService;
  using Scripts::Services::Skills::ISkillsService;
  const HostileCase& test = GetParam();
  Store(test.Stored);
  // Serialised here for the later check that the damaged text is kept unchanged; it matches only
  // while Store writes the same form.
  const std::string storedText = Kivo::Extensions::JsonExtensions::ToJson(test.Stored);
  Boot();
  ASSERT_NE(SaveLoad(), nullptr);
  EXPECT_EQ(SaveLoad()->GetProgressData(), test.Loaded);
  // ElementsAre with a single matcher also demands that this is the only error line.
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre(testing::EndsWith(std::string("Stored progress 'ProgressData' holds values out of range: ") +
                                            test.Change +
                                            ". The game goes on from the values in range; the stored text is kept "
                                            "under 'ProgressData.damaged'")));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("ProgressData.damaged"), storedText);

  EXPECT_EQ(Service<ICurrencyService>().Bomb(), test.Loaded.Bomb);
  for (const auto& skill : Service<ISkillsService>().Skills()) {
    EXPECT_GE(skill->Level(), 0) << Engine::ToString(skill->SkillId());
    // Has to hold at the highest level too: a price that overflowed or fell to zero there would
    // let the player buy for nothing.
    EXPECT_GT(skill->GetPrice(), 0) << Engine::ToString(skill->SkillId()) << ": no free purchases";
  }
  EXPECT_GT(Service<ISkillsService>().BombRadius(), 0);
  App().Advance(2);
  StopApplication();
  StartApplication();
  // Two seconds are played after the repair, and at least one must reach the store: for the
  // negative play time, taken as 0, that means 1 or more.
  EXPECT_GE(Stored().PlayTimeSec, test.Loaded.PlayTimeSec + 1);
}

// The expected lines below spell this limit out as 2706, so a change of MaxLevel has to be made in
// them as well.
constexpr std::int32_t kMaxLevel = Scripts::Progress::SkillData::MaxLevel;
using Scripts::Data::SkillId;

// Each row puts one field out of range and leaves the rest valid, to show that only that field is
// changed: with a play time of -5 the balance of 3 stays. The index in the text is the place in
// the stored list, so Skill4 as the second entry is 'Skills[1]'.
INSTANTIATE_TEST_SUITE_P(
    Hostile, HostileProgressTest,
    ::testing::Values(HostileCase{"NegativeLevel",
                                  {0, 0, {{SkillId::Skill3, -5}}},
                                  {0, 0, {{SkillId::Skill3, 0}}},
                                  "'Skills[0].Level' -5 taken as 0"},
                      HostileCase{"LowestLevel",
                                  {0, 0, {{SkillId::Skill1, std::numeric_limits<std::int32_t>::min()}}},
                                  {0, 0, {{SkillId::Skill1, 0}}},
                                  "'Skills[0].Level' -2147483648 taken as 0"},
                      HostileCase{
                          "HighestLevel",
                          {0, 0, {{SkillId::Skill1, 1}, {SkillId::Skill4, std::numeric_limits<std::int32_t>::max()}}},
                          {0, 0, {{SkillId::Skill1, 1}, {SkillId::Skill4, kMaxLevel}}},
                          "'Skills[1].Level' 2147483647 taken as 2706"},
                      HostileCase{"AMillionLevels",
                                  {0, 0, {{SkillId::Skill3, 1'000'000}}},
                                  {0, 0, {{SkillId::Skill3, kMaxLevel}}},
                                  "'Skills[0].Level' 1000000 taken as 2706"},
                      HostileCase{"NegativeBalance", {0, -1e9, {}}, {0, 0, {}}, "'Bomb' -1000000000 taken as 0"},
                      HostileCase{"NegativePlayTime", {-5, 3, {}}, {0, 3, {}}, "'PlayTimeSec' -5 taken as 0"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// The next second's tick would overflow the count.
TEST_F(GameServicesTest, TheLargestPlayTimeIsKeptAndTheGamePlaysOn) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  Store({kLargest, 5, {}});
  BootIntoGame();
  App().Advance(2);
  SaveLoad()->SaveProgress(Kivo::Services::SaveLoad::SaveType::Manual);
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, kLargest);
  StopApplication();
  StartApplication();
  EXPECT_EQ(Stored().PlayTimeSec, kLargest);
  // The largest count is a value in range, not a damaged one, so no copy of the text is set aside.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("ProgressData.damaged"));
}

}  // namespace
}  // namespace App::Testing
