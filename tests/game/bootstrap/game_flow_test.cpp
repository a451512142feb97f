/*
 * Starts the whole game inside the test and checks it from outside, through live objects,
 * services, the HUD text and captured log lines. Stored progress and changed resource files are
 * put in place before the boot, then the clock is advanced by hand, and a stop followed by another
 * start shows what one run leaves for the next. The plain tests follow a scene change, a reset and
 * the play-time count, while the table of faults runs one shared test body, each row breaking one
 * piece of content first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "game/enemies/enemy_controller.h"
#include "game/hud/game_hud.h"
#include "game/player/player_controller.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/shop/shop_item.h"
#include "game/spawner/i_spawner_service.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_canvas.h"
#include "game/ui/windows/confirmation_window.h"
#include "persistence/numbers/numbers_extensions.h"
#include "tests/game/support/booted_game_fixture.h"
#include "tests/game/support/hud_balance.h"
#include "tests/game/support/scene_file_edits.h"
#include "tests/game/support/shipped_skills.h"

namespace App::Testing {
namespace {

using Engine::LogChannel;
using Scripts::Data::SkillId;
using Scripts::Enemies::EnemyController;
using Scripts::Player::PlayerController;
using Scripts::Progress::SkillData;
using Scripts::Services::Currency::ICurrencyService;
using Scripts::Services::Skills::ISkillsService;
using Scripts::Shop::ShopItem;
using Scripts::UI::ConfirmationWindow;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;

// The game as the executable starts it, from the first scene to the game scene.
class GameFlowTest : public BootedGameFixture {
 protected:
  // Reads to the end of the stream unformatted, so white space and line breaks are kept. A file
  // that cannot be opened gives an empty string, not an exception.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // The payloads of the play-time events the analytics service has sent.
  std::vector<std::string> PlayTimeEvents() {
    std::vector<std::string> sent;
    const std::string prefix = "Send event 'PlayTimeData', json '";
    for (const auto& line : Captured().Lines()) {
      const auto at = line.find(prefix);
      // What lies between the prefix and the last quote on the line is the payload: a line ending
      // in json '{"PlayTime":2}' gives {"PlayTime":2}. Taking the last quote keeps apostrophes
      // inside the payload.
      if (at != std::string::npos)
        sent.push_back(line.substr(at + prefix.size(), line.rfind('\'') - at - prefix.size()));
    }
    return sent;
  }
};

TEST_F(GameFlowTest, TheFirstSceneOpensTheGameSceneBehindTheCurtainWithThePlayerEnemiesAndTheShop) {
  Boot();
  App().RunFrames(1);
  EXPECT_TRUE(CurtainShown());
  EXPECT_TRUE(Live<PlayerController>().empty());

  App().Advance(kSceneLoadSeconds);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Game");
  EXPECT_FALSE(CurtainShown());
  EXPECT_NE(Kivo::Services::ServiceLookup::Get<Scripts::Services::Spawner::ISpawnerService>(), nullptr);
  EXPECT_EQ(Live<Scripts::UI::UICamera>().size(), 1u);
  EXPECT_EQ(Live<Scripts::UI::UICanvas>().size(), 1u);
  EXPECT_EQ(Live<PlayerController>().size(), 1u);
  EXPECT_FALSE(Live<EnemyController>().empty());
  EXPECT_EQ(Live<ShopItem>().size(), Service<ISkillsService>().Skills().size());
  // The character has earned its first bombs by itself.
  EXPECT_GT(Service<ICurrencyService>().Bomb(), 0);
  // How much has been earned by now is not fixed, so the HUD text is compared with the service's
  // own balance put through the same number format.
  EXPECT_EQ(HudBalance(), Kivo::Extensions::NumbersExtensions::ToNumsFormat(Service<ICurrencyService>().Bomb()));
  EXPECT_THAT(Captured().Lines(LogChannel::Warning), IsEmpty());
  EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
}

TEST_F(GameFlowTest, AResetBoughtInTheShopAndConfirmedStartsTheGameOverAndTheNextRunGoesOnFromIt) {
  Store({.PlayTimeSec = 600,
         .Bomb = 1e6,
         .Skills = {{SkillId::Skill1, 3},
                    {SkillId::Skill2, 5},
                    {SkillId::Skill3, 1},
                    {SkillId::Skill4, 2},
                    {SkillId::Skill5, 4},
                    {SkillId::Skill20, 0}}});
  BootIntoGame();
  // The shop lists the skills in their saved order: the reset comes last.
  ShopItem* resetItem = Live<ShopItem>().back();
  // Balance and price are read before the purchase, and no frame is run until the check, so no
  // income slips in between and the exact comparison of doubles holds.
  const double balance = Service<ICurrencyService>().Bomb();
  const double price = Service<ISkillsService>().Skills().back()->GetPrice();
  resetItem->BuyUpgrade();
  EXPECT_EQ(Service<ICurrencyService>().Bomb(), balance - price);
  ASSERT_EQ(Live<ConfirmationWindow>().size(), 1u);

  Live<ConfirmationWindow>().front()->Confirm();
  EXPECT_TRUE(CurtainShown());
  // Stored before the game scene loads again: balance and levels wiped, play time kept.
  const ProgressData reset = Stored();
  EXPECT_EQ(reset.Bomb, 0);
  // 600 were stored, and one to three more seconds begin while the game boots and loads its scene.
  EXPECT_THAT(reset.PlayTimeSec, AllOf(Ge(601), Le(603)));
  // The size is checked first because Each also passes on an empty list.
  ASSERT_EQ(reset.Skills.size(), ShippedSkills().size());
  EXPECT_THAT(reset.Skills, Each(Field(&SkillData::Level, 0)));

  App().Advance(kSceneLoadSeconds);
  EXPECT_FALSE(CurtainShown());
  EXPECT_TRUE(Live<ConfirmationWindow>().empty());
  EXPECT_EQ(Live<PlayerController>().size(), 1u);
  EXPECT_EQ(Live<ShopItem>().size(), ShippedSkills().size());
  // Only what the new character has earned since.
  const double earned = Service<ICurrencyService>().Bomb();
  EXPECT_THAT(earned, AllOf(Ge(1), Le(3)));
  EXPECT_EQ(HudBalance(), Kivo::Extensions::NumbersExtensions::ToNumsFormat(earned));
  StopApplication();

  Boot();
  // Equal to the last digit: the stop has stored the balance, and it is read before the clock is
  // advanced again.
  EXPECT_EQ(Service<ICurrencyService>().Bomb(), earned);
  for (const auto& skill : Service<ISkillsService>().Skills()) EXPECT_EQ(skill->Level(), 0);
  // The 601 to 603 from the reset plus about two seconds of the run that followed it: the count
  // goes on across both the reset and the restart.
  EXPECT_THAT(SaveLoad()->GetProgressData().PlayTimeSec, AllOf(Ge(603), Le(605)));
}

TEST_F(GameFlowTest, PlayTimeCountsEachSecondOfTheGameAndAFullMinuteIsReportedAndStored) {
  const auto settings = ResourcesRoot() / "Kivo/AnalyticsSettings.json";
  std::string analytics = ReadFile(settings);
  // The 14 characters replaced are exactly the text searched for. Were it absent, find would give
  // npos and replace would throw std::out_of_range, so the test cannot go on with the setting
  // unchanged.
  analytics.replace(analytics.find(R"("Debug": false)"), 14, R"("Debug": true)");
  WriteResource("Kivo/AnalyticsSettings.json", analytics);
  Store({.PlayTimeSec = 118, .Bomb = 0, .Skills = {}});
  Boot();
  // A second counts as it begins: the first at once, making the count 119.
  App().Advance(0.5);
  EXPECT_THAT(PlayTimeEvents(), IsEmpty());
  // The clock now stands at 1.5, past the second that begins at 1, so the count goes from 119 to
  // 120: two full minutes, hence the 2 in the event.
  App().Advance(1);
  EXPECT_THAT(PlayTimeEvents(), ElementsAre(R"({"PlayTime":2})"));
  StopApplication();
  StartApplication();
  EXPECT_EQ(Stored().PlayTimeSec, 120);
}

// Declared ahead because FaultCase::Make takes a reference to the fixture, while the fixture
// derives from an interface that is parameterised on FaultCase.
class GameFaultTest;

// Content the game cannot use, and the line that reports it.
struct FaultCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and underscores
  // and wants each name once.
  const char* Name;
  std::function<void(GameFaultTest&)> Make;
  const char* Line;
  // The shipped skills the shop goes without.
  std::size_t SkillsLeftOut;
  bool Player;
  bool Enemies;
};

void PrintTo(const FaultCase& test, std::ostream* out) { *out << test.Name; }

// The rows' lambdas are not members of the fixture, so whatever they call is made public here.
class GameFaultTest : public BootedGameFixture, public ::testing::WithParamInterface<FaultCase> {
 public:
  using BootedGameFixture::Store;
  using BootedGameFixture::WriteResource;

  // Removing a file that does not exist throws nothing, so a mistyped path shows up only later, as
  // a missing error line.
  void RemoveResource(const char* path) const { std::filesystem::remove(ResourcesRoot() / path); }
  void LeaveOutOfGameScene(const char* object) const {
    RemoveSceneObject(ResourcesRoot() / "Scenes/Game.json", object);
  }
};

TEST_P(GameFaultTest, IsReportedLeftOutAndTheGameSceneStillStarts) {
  const FaultCase& test = GetParam();
  test.Make(*this);
  BootIntoGame();
  EXPECT_THAT(Captured().Lines(LogChannel::Error), Contains(HasSubstr(test.Line)));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Game");
  EXPECT_FALSE(CurtainShown());
  EXPECT_EQ(Live<Scripts::UI::GameHUD>().size(), 1u);
  // A faulty skill costs the shop just its own card: with one left out, the list is one shorter
  // than the shipped skills.
  EXPECT_EQ(Live<ShopItem>().size(), ShippedSkills().size() - test.SkillsLeftOut);
  EXPECT_EQ(Live<PlayerController>().size(), test.Player ? 1u : 0u);
  EXPECT_EQ(Live<EnemyController>().empty(), !test.Enemies);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GameFaultTest,
    ::testing::Values(
        FaultCase{"SavedSkillMissingFromTheCatalogue",
                  [](GameFaultTest& game) {
                    game.RemoveResource("Services/SkillStaticData/Skill3.json");
                    game.Store({.Skills = {{SkillId::Skill1, 1}, {SkillId::Skill3, 2}, {SkillId::Skill20, 0}}});
                  },
                  // The shipped skills the save does not name join it.
                  "Not found static data by 'Skill3'", 1, true, true},
        FaultCase{"RecordOfAnotherClassThanItsType",
                  [](GameFaultTest& game) {
                    // The record is valid JSON, yet its $type names one class and its SkillType
                    // another kind; the expected line quotes both.
                    game.WriteResource(
                        "Services/SkillStaticData/Skill2.json",
                        R"({"$type": "BombRadiusStaticData", "SkillId": "Skill2", "SkillType": "BombPerZorbel"})");
                  },
                  "Skill 'Skill2' of type 'BombPerZorbel' has a 'BombRadiusStaticData' record", 1, true, true},
        FaultCase{"NoPlayerSpawnPoint", [](GameFaultTest& game) { game.LeaveOutOfGameScene("PlayerSpawnPoint"); },
                  "No 'PlayerSpawnPoint' in the scene", 0, false, true},
        FaultCase{"NoEnemySpawnPoint", [](GameFaultTest& game) { game.LeaveOutOfGameScene("EnemySpawnPoint"); },
                  "No 'EnemySpawnPoint' in the scene", 0, true, false},
        FaultCase{"NoPlayerRecord",
                  [](GameFaultTest& game) { game.RemoveResource("Services/PlayerStaticData/Varnokel.json"); },
                  "Not found static data by 'Varnokel'", 0, false, true},
        FaultCase{"NoEnemyRecord",
                  [](GameFaultTest& game) { game.RemoveResource("Services/EnemyStaticData/ZorbelZorbla.json"); },
                  "Not found static data by 'ZorbelZorbla'", 0, true, false}),
    [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace App::Testing
