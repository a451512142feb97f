/*
 * Lets AutoplayPlayer play the game scene as an application module and checks its throws and
 * purchases. StartPlaying starts the game and then adds the module, which acts as frames are run.
 * Results are read from the RunTally counters, the skill levels, the balance and the pointer
 * state. The counters are static, so they are reset around each test.
 */
#include "game/autoplay/autoplay_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/resources.h"
#include "game/combat/bomb.h"
#include "game/tally/run_tally.h"
#include "game/ui/windows/confirmation_window.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Autoplay::AutoplayPlayer;
using Scripts::Data::PlayerState;
using Scripts::Tally::RunTally;

class AutoplayPlayerTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    RunTally::Reset();
  }
  // Resets again at the end, so the counts do not reach tests of other fixtures in the same
  // process.
  ~AutoplayPlayerTest() override { RunTally::Reset(); }

  void StartPlaying(ProgressData stored = {}, GameParts parts = {}) {
    StartGame(std::move(stored), parts);
    // Added after the game has started, so the scene is there when the module first runs.
    App().AddModule(std::make_shared<AutoplayPlayer>());
  }

  int LevelOf(std::string_view skillId) {
    for (const auto& skill : Skills().Skills()) {
      if (Engine::ToString(skill->SkillId()) == skillId) return skill->Level();
    }
    // No real level, so a skill that is absent cannot pass for one at level 0.
    return -1;
  }
};

TEST_F(AutoplayPlayerTest, ThrowsOnceEveryCooldownAsSoonAsTheCharacterIsReady) {
  SetSkillValue("Skill4", "BombCooldown", 0.5f);
  StartPlaying(Stored(0), {.Enemies = false});
  // These are 180 frames. With about 31 frames from throw to throw, the sixth comes near frame 157
  // and a seventh would come near 188.
  App().Advance(3.0);
  // At 60 frames a second a reload of 0.5 s takes 30 frames and the next tap comes in the
  // frame after it ends: the first throw at once, then one about every 30 frames.
  EXPECT_EQ(RunTally::Throws(), 6);
  EXPECT_FALSE(Engine::Input::GetPrimaryPointer()) << "every tap is let go again";
}

TEST_F(AutoplayPlayerTest, BuysTheCheapestUpgradeItCanPayButNeverTheReset) {
  KeepSkills({"Skill1", "Skill2", "Skill20"});
  WriteSkill("Skill1", R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec", "Price": 50, "BombPerSec": 1)");
  WriteSkill("Skill2",
             R"("$type": "BombPerZorbelStaticData", "SkillType": "BombPerZorbel", "Price": 30, "BombPerZorbel": 1)");
  // The cheapest of the three and affordable throughout, so price alone would choose it first.
  WriteSkill("Skill20", R"("$type": "ResetGameStaticData", "SkillType": "ResetGame", "Price": 10)");
  StartPlaying(Stored(100), {.Player = false, .Enemies = false});
  App().RunFrames(10);

  // 30 (Skill2), then 39 (Skill2 again, cheaper than Skill1's 50), then 50.7 for Skill2
  // and 50 for Skill1 are both more than the 31 left.
  EXPECT_EQ(LevelOf("Skill2"), 2);
  EXPECT_EQ(LevelOf("Skill1"), 0);
  EXPECT_EQ(LevelOf("Skill20"), 0);
  // 100 - 30 - 39 leaves 31.
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 31);
  EXPECT_EQ(RunTally::Purchases(), 2);
  EXPECT_TRUE(Live<Scripts::UI::ConfirmationWindow>().empty());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info),
              ::testing::IsSupersetOf({"Autoplay bought 'Skill2' level 1 for 30 at 0.02 s",
                                       "Autoplay bought 'Skill2' level 2 for 39 at 0.03 s"}));
}

TEST_F(AutoplayPlayerTest, AWindowOverThePlayAreaHoldsTheThrowsUntilItCloses) {
  WriteResource("Prefabs/Curtain.json", R"({"$type": "GameObject", "name": "Curtain",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas", "SortingOrder": 50},
                                                            {"$type": "Image"}]})");
  StartPlaying(Stored(0), {.Enemies = false});
  auto* curtain = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Curtain"));
  // The same number of frames runs with and without the curtain, so the curtain is what makes the
  // difference.
  App().RunFrames(30);
  EXPECT_EQ(RunTally::Throws(), 0) << "every tap landed on the curtain";
  curtain->SetActive(false);
  App().RunFrames(30);
  EXPECT_EQ(RunTally::Throws(), 1);
}

TEST_F(AutoplayPlayerTest, UnderAFullScreenCoverItNeitherTapsNorBuys) {
  // The balance is large enough to buy from, as the purchases after the cover is lifted show; a
  // zero count under it is therefore not for want of bombs.
  StartPlaying(Stored(1000), {.Enemies = false});
  App().OnScreenCovered(true);
  App().RunFrames(30);
  EXPECT_EQ(RunTally::Throws(), 0);
  EXPECT_EQ(RunTally::Purchases(), 0);
  // No press may be left held while the cover is up.
  EXPECT_FALSE(Engine::Input::GetPrimaryPointer());

  App().OnScreenCovered(false);
  // A few frames are enough, because a tap needs one to move the pointer and one to press.
  App().RunFrames(4);
  EXPECT_EQ(RunTally::Throws(), 1);
  EXPECT_GT(RunTally::Purchases(), 0);
}

TEST_F(AutoplayPlayerTest, ItsTapsFallBesideTheShopSoTheyThrow) {
  StartPlaying(Stored(0), {.Enemies = false});
  // The first frame takes the pointer there, the second presses.
  App().RunFrames(2);
  // A tap that landed on the shop would start no reload and leave no bomb, so the two checks
  // together show that the press reached the play area.
  EXPECT_EQ(The<Scripts::Player::PlayerController>().GetState(), PlayerState::Reloading);
  EXPECT_EQ(Live<Scripts::Combat::Bomb>().size(), 1u);
}

}  // namespace
}  // namespace App::Testing
