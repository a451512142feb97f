/*
 * Taps the running game scene and checks when a tap becomes a bomb. A throw takes the character
 * from Ready to Reloading, hides the preview in its hand and starts the refill. Until the cooldown
 * has passed further taps throw nothing; then the state and the hand go back together. Enemies are
 * left out, so that none gets in the way of a bomb, and the HUD is started just where a test taps
 * the shop.
 */
#include "game/player/player_controller.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/bomb.h"
#include "game/combat/explosion.h"
#include "game/player/reload_indicator.h"
#include "game/shop/shop_item.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Combat::Bomb;
using Scripts::Data::PlayerState;
using Scripts::Player::PlayerController;
using Scripts::Player::ReloadIndicator;

class PlayerControllerTest : public GameSceneFixture {
 protected:
  PlayerController& Player() { return The<PlayerController>(); }

  // The middle of the first shop item, as the screen shows it.
  static Engine::Vector2 FirstShopItem() {
    auto& item = *Live<Scripts::Shop::ShopItem>().at(0)->GetTransform().AsRectTransform();
    // The layout is brought up to date first, so that the rectangle read next is where the item
    // stands now.
    item.GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
    const Engine::ScreenRect rect = item.GetScreenRect();
    return rect.Min + rect.Size * 0.5f;
  }
};

TEST_F(PlayerControllerTest, ATapOnTheShopNeverThrowsWhileTheSameTapBesideItDoes) {
  StartGame({}, {.Enemies = false});
  Tap(FirstShopItem());
  EXPECT_TRUE(Live<Bomb>().empty());
  // Still Ready: the tap on the shop started no reload either.
  EXPECT_EQ(Player().GetState(), PlayerState::Ready);

  Tap(kPlayArea);
  EXPECT_EQ(Live<Bomb>().size(), 1u);
  EXPECT_EQ(Player().GetState(), PlayerState::Reloading);
}

TEST_F(PlayerControllerTest, TwoTapsWithinOneCooldownThrowOneBombAndTheNextTapAfterItThrowsAgain) {
  SetSkillValue("Skill4", "BombCooldown", 1.0f);
  StartGame({}, {.Enemies = false, .Hud = false});
  Tap(kPlayArea);
  Tap(kPlayArea);
  EXPECT_EQ(Live<Bomb>().size(), 1u);

  App().Advance(1.0);
  EXPECT_EQ(Player().GetState(), PlayerState::Ready);
  Tap(kPlayArea);
  // One tap was dropped during the cooldown; had it been kept for later, there would be a third
  // bomb here.
  EXPECT_EQ(Live<Bomb>().size(), 2u) << "the first is still in flight";
}

class PlayerCooldownTest : public PlayerControllerTest, public ::testing::WithParamInterface<float> {};

TEST_P(PlayerCooldownTest, TheCharacterIsReadyAgainInTheFirstFrameItsCooldownHasPassed) {
  const float cooldown = GetParam();
  SetSkillValue("Skill4", "BombCooldown", cooldown);
  StartGame({}, {.Enemies = false, .Hud = false});
  // Pressed by hand instead of with Tap, so that exactly one frame lies between the press and the
  // reading of the clock.
  Engine::Input::SetPointerPosition(kPlayArea);
  Engine::Input::PressPointer();
  App().RunFrame();
  Engine::Input::ReleasePointer();
  // The frame of the throw counts towards the reload.
  const double thrownAt = Engine::Time::GetTimeAsDouble() - Engine::Time::GetDeltaTime();
  ASSERT_EQ(Live<Bomb>().size(), 1u);
  while (Player().GetState() != PlayerState::Ready) App().RunFrame();
  const double waited = Engine::Time::GetTimeAsDouble() - thrownAt;
  // Not too early; the small slack is for rounding.
  EXPECT_GE(waited, cooldown - 1e-4);
  // At most one frame late. With a cooldown of 0 the loop must not run at all: `waited` is then
  // the frame of the throw itself, one delta, and a further frame would make it two.
  EXPECT_LE(waited, cooldown + Engine::Time::GetDeltaTime() + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, PlayerCooldownTest, ::testing::Values(0.5f, 0.0f));

TEST_F(PlayerControllerTest, WithoutCooldownEveryTapThrows) {
  SetSkillValue("Skill4", "BombCooldown", 0.0f);
  StartGame({}, {.Enemies = false, .Hud = false});
  for (int tap = 0; tap < 3; ++tap) Tap(kPlayArea);
  // So close behind each other, each bomb bursts on the one before: count the bursts too.
  EXPECT_EQ(Live<Bomb>().size() + Live<Scripts::Combat::Explosion>().size(), 3u);
}

TEST_F(PlayerControllerTest, TheBombLeavesFromThePreviewWhichHidesUntilTheCharacterIsReady) {
  StartGame({}, {.Enemies = false, .Hud = false});
  Engine::Transform* preview = Player().GetTransform().Find("BombPreview");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->GetGameObject().IsActiveSelf());
  // Read before the throw, as the place the bomb has to start from.
  const Engine::Vector3 hand = preview->GetPosition();

  Engine::Input::SetPointerPosition(kPlayArea);
  Engine::Input::PressPointer();
  App().RunFrame();
  Engine::Input::ReleasePointer();
  ASSERT_EQ(Live<Bomb>().size(), 1u);
  EXPECT_FALSE(preview->GetGameObject().IsActiveSelf());
  // One frame of flight at most.
  EXPECT_LT(glm::distance(Live<Bomb>().front()->GetTransform().GetPosition(), hand), 0.2f);

  // This test sets no cooldown, so it relies on the project's own being over within 1.1 s.
  App().Advance(1.1);
  EXPECT_TRUE(preview->GetGameObject().IsActiveSelf());
}

TEST_F(PlayerControllerTest, WhileReloadingTheHandFillsUpAndATapThereThrowsNothingButShowsItWasHeard) {
  SetSkillValue("Skill4", "BombCooldown", 1.0f);
  StartGame({}, {.Enemies = false});
  const ReloadIndicator& indicator = The<ReloadIndicator>();
  Engine::Transform& refill = *Player().GetTransform().Find("Refill");
  EXPECT_FALSE(refill.GetGameObject().IsActiveSelf()) << "ready: the real bomb is in the hand";

  Tap(kPlayArea);
  ASSERT_EQ(Live<Bomb>().size(), 1u);
  EXPECT_TRUE(refill.GetGameObject().IsActiveSelf());
  // Taken right after the throw, as the size the refill has to outgrow.
  const float early = refill.GetLocalScale().x;
  App().Advance(0.5);
  EXPECT_GT(refill.GetLocalScale().x, early) << "it grows with the reload";
  // A tap that did throw gives no sign of refusal.
  EXPECT_FALSE(indicator.IsShowingRefusal());

  // A tap on the shop is the shop's: no sign.
  Tap(FirstShopItem());
  EXPECT_FALSE(indicator.IsShowingRefusal());
  Tap(kPlayArea);
  EXPECT_EQ(Live<Bomb>().size(), 1u) << "nothing thrown, nothing kept for later";
  EXPECT_EQ(Player().GetState(), PlayerState::Reloading);
  EXPECT_TRUE(indicator.IsShowingRefusal());
  const Engine::GameObject& wait = Player().GetTransform().Find("Wait")->GetGameObject();
  EXPECT_TRUE(wait.IsActiveSelf()) << "the hourglass says why";

  // 0.5 + 0.5 s completes the cooldown of 1 s. The refusal sign, the hourglass and the refill then
  // go in one step, and the preview returns.
  App().Advance(0.5);
  EXPECT_EQ(Player().GetState(), PlayerState::Ready);
  EXPECT_FALSE(indicator.IsShowingRefusal());
  EXPECT_FALSE(wait.IsActiveSelf());
  EXPECT_FALSE(refill.GetGameObject().IsActiveSelf());
  EXPECT_TRUE(Player().GetTransform().Find("BombPreview")->GetGameObject().IsActiveSelf());
  // The bomb may have burst by now, so either the bomb or its explosion counts as the one throw.
  EXPECT_EQ(Live<Bomb>().size() + Live<Scripts::Combat::Explosion>().size(), 1u) << "the ignored tap never threw";
}

TEST_F(PlayerControllerTest, TheCharacterEarnsBombsFromTheMomentItIsSpawnedAndEverySecondAfter) {
  WriteSkillsSettings(2, 1);
  StartGame({}, {.Enemies = false, .Hud = false});
  // The first 2 are there before the clock is advanced. At 0.9 s nothing has been added, and by
  // 1.1 s the next 2 make 4.
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 2);
  App().Advance(0.9);
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 2);
  App().Advance(0.2);
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 4);
}

}  // namespace
}  // namespace App::Testing
