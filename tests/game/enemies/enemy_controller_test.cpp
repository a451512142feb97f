/*
 * Follows a single enemy from its spawn to its end, either when its life runs out or through Kill,
 * and checks what each end leaves in the balance and in the scene. The tests write their resources
 * and skill values first and start the scene afterwards, so that the enemy is built from them. A
 * cooldown of 60 keeps a second enemy out of the few seconds played. With no player there is no
 * income to blur what a kill pays.
 */
#include "game/enemies/enemy_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/combat/blast_flash.h"
#include "game/enemies/text_zorbla.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Combat::BlastFlash;
using Scripts::Data::SkillId;
using Scripts::Enemies::EnemyController;
using Scripts::Enemies::TextZorbla;

// The enemy stream of the game scene, without the player's income.
class EnemyControllerTest : public GameSceneFixture {
 protected:
  void Start(ProgressData stored = {}) { StartGame(std::move(stored), {.Player = false, .Hud = false}); }
  static std::string Label(TextZorbla& text) {
    return text.GetGameObject().GetComponentInChildren<Engine::Text>()->GetText();
  }
};

TEST_F(EnemyControllerTest, AnEnemyNothingHitsWalksLeftAtItsSpeedAndGoesAfterItsLifeUnpaid) {
  // A plain Zorbel: the default life of 5 s, and nothing that takes it off sooner.
  WriteResource("Prefabs/Game/PlainZorbel.json", R"({"$type": "GameObject", "name": "PlainZorbel",
    "components": [{"$type": "EnemyController", "_textTemplate": "Prefabs/Game/FloatingText",
                    "_spawnText": {"$ref": "TextSpawn"}}],
    "children": [{"name": "TextSpawn"}]})");
  WriteResource("Services/EnemyStaticData/ZorbelZorbla.json",
                R"({"EnemyId": "ZorbelZorbla", "EnemyTemplate": "Prefabs/Game/PlainZorbel", "Speed": 7})");
  SetSkillValue("Skill5", "ZorbelCooldown", 60);
  Start();
  EnemyController& enemy = The<EnemyController>();
  // `enemy` dangles once the object is destroyed; the Ref turns false instead, so the end can be
  // asserted.
  const Engine::Ref<EnemyController> ref = &enemy;
  const float startX = enemy.GetTransform().GetPosition().x;
  App().Advance(4.9);
  ASSERT_TRUE(ref);
  // 7 units/s for 4.9 s is 34.3 units; the slack of 0.15 is about 0.02 s of walking.
  EXPECT_NEAR(enemy.GetTransform().GetPosition().x, startX - 7 * 4.9f, 0.15f);
  // 4.9 + 0.2 = 5.1 s, just past the life of 5 s.
  App().Advance(0.2);
  EXPECT_FALSE(ref);
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 0);
  EXPECT_TRUE(Live<BlastFlash>().empty()) << "it just goes: no poof";
}

TEST_F(EnemyControllerTest, AKilledEnemyGoesInAPoofWhereItStoodThatClearsAwayByItself) {
  SetSkillValue("Skill5", "ZorbelCooldown", 60);
  Start();
  EnemyController& enemy = The<EnemyController>();
  // Copied before the kill, so the comparison below doesn't need the enemy any more.
  const Engine::Vector3 where = enemy.GetTransform().GetPosition();
  enemy.Kill();
  const auto parts = Live<BlastFlash>();
  ASSERT_FALSE(parts.empty());
  for (const BlastFlash* part : parts) EXPECT_EQ(part->GetTransform().GetPosition(), where);
  App().Advance(0.2);
  EXPECT_FALSE(Live<BlastFlash>().empty()) << "for a moment";
  App().Advance(0.3);
  EXPECT_TRUE(Live<BlastFlash>().empty());
}

// A stored level of Skill2 and the pay it leads to, 1 + 1.5 * level: level 2 gives 1 + 3 = 4,
// shown as "+4" without decimals.
struct KillCase {
  int Skill2Level;
  double Paid;
  const char* Shown;
};

class EnemyKillTest : public EnemyControllerTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(EnemyKillTest, AKillPaysTheBombsPerKillAndAFloatingTextShowsThemRisingForAMoment) {
  WriteSkill("Skill2", R"("$type": "BombPerZorbelStaticData", "SkillType": "BombPerZorbel", "Price": 10,
                          "BombPerZorbel": 1.5)");
  SetSkillValue("Skill5", "ZorbelCooldown", 60);
  Start(Stored(10, {{SkillId::Skill2, GetParam().Skill2Level}, {SkillId::Skill5, 0}}));
  The<EnemyController>().Kill();
  // No frame has run since the kill: the pay is booked within Kill itself, on top of the stored
  // 10.
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 10 + GetParam().Paid);

  TextZorbla& text = The<TextZorbla>();
  const Engine::Ref<TextZorbla> ref = &text;
  EXPECT_EQ(Label(text), GetParam().Shown);
  // The template's own placement, scattered by half a unit at most.
  const Engine::Vector3 start = text.GetTransform().GetPosition();
  EXPECT_NEAR(start.x, 1.2f, 0.5f);
  EXPECT_NEAR(start.y, 2.4f, 0.5f);
  EXPECT_EQ(text.GetTransform().GetParent(), nullptr);
  App().Advance(0.2);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(text.GetTransform().GetPosition().y - start.y, 3 * 0.2f, 0.06f);
  // 0.2 + 0.35 = 0.55 s after the kill the text has removed itself.
  App().Advance(0.35);
  EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(BombsPerKill, EnemyKillTest,
                         ::testing::Values(KillCase{0, 1, "+1"}, KillCase{1, 2.5, "+2.5"}, KillCase{2, 4, "+4"}));

TEST_F(EnemyControllerTest, TheFloatingTextShowsTheBombsPerKillEvenWhenTheBalanceIsFull) {
  SetSkillValue("Skill5", "ZorbelCooldown", 60);
  Start(Stored(std::numeric_limits<double>::max()));
  The<EnemyController>().Kill();
  // Adding 1 to the largest double rounds back to the same value, so the balance can't reveal the
  // payment and the label has to.
  EXPECT_EQ(Currency().Bomb(), std::numeric_limits<double>::max());
  EXPECT_EQ(Label(The<TextZorbla>()), "+1");
}

}  // namespace
}  // namespace App::Testing
