/*
 * Checks the hint that tells a new player to tap, from the start of the scene to the first throw.
 * That throw hides the hint, stores 1 under kThrownKey in the PlayerPrefs and reports one step to
 * the statistics. A key stored by an earlier run suppresses both the hint and the step.
 */
#include "game/player/throw_hint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/bomb.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Combat::Bomb;
using Scripts::Data::NewPlayerStep;
using Scripts::Player::ThrowHint;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ThrowHintTest : public GameSceneFixture {
 protected:
  void Start() {
    SetSkillValue("Skill4", "BombCooldown", 0.5f);
    StartGame({}, {.Enemies = false});
    App().RunFrame();
  }

  // A player who threw in an earlier run.
  void StoreEarlierThrow() {
    // The key has to be stored before Start builds the scene, so an application is run just to
    // write it and is stopped again.
    StartApplication();
    Engine::PlayerPrefs::SetInt(std::string(ThrowHint::kThrownKey), 1);
    StopApplication();
  }

  static Engine::GameObject& Hint() { return The<ThrowHint>().GetGameObject(); }
  static Engine::RectTransform& Bubble() { return *Hint().GetTransform().Find("Canvas/Bubble")->AsRectTransform(); }
  // A missing key reads as 0, which means a player who hasn't thrown yet.
  static bool Thrown() { return Engine::PlayerPrefs::GetInt(std::string(ThrowHint::kThrownKey), 0) == 1; }
};

TEST_F(ThrowHintTest, ANewPlayerSeesTheHintBesideTheCharacterUntilTheFirstThrowWhichIsTheirFirstStep) {
  Start();
  ASSERT_TRUE(Hint().IsActiveInHierarchy());
  EXPECT_EQ(Hint().GetTransform().Find("Canvas/Bubble/Label")->GetGameObject().GetComponent<Engine::Text>()->GetText(),
            "Tap to throw");
  App().Advance(2.0);
  EXPECT_TRUE(Hint().IsActiveInHierarchy()) << "it waits for the player";

  // The hint takes no taps: one on it throws.
  const Engine::ScreenRect bubble = Bubble().GetScreenRect();
  Tap(bubble.Min + bubble.Size * 0.5f);
  EXPECT_EQ(Live<Bomb>().size(), 1u);
  EXPECT_FALSE(Hint().IsActiveInHierarchy());
  EXPECT_TRUE(Thrown());
  EXPECT_THAT(Statistics().Steps, ElementsAre(NewPlayerStep::Step_1));

  // Longer than the cooldown of 0.5 s; otherwise the next tap would fall into the reload and say
  // nothing about a second throw.
  App().Advance(0.6);
  Tap(kPlayArea);
  EXPECT_FALSE(Hint().IsActiveInHierarchy());
  EXPECT_THAT(Statistics().Steps, ElementsAre(NewPlayerStep::Step_1)) << "the first throw only";
}

TEST_F(ThrowHintTest, APlayerWhoHasThrownBeforeNeverSeesItAndTheirThrowsAreNoNewStep) {
  StoreEarlierThrow();
  Start();
  EXPECT_FALSE(Hint().IsActiveInHierarchy());
  Tap(kPlayArea);
  // The throw did happen, so the empty list of steps isn't due to a missed tap.
  EXPECT_EQ(Live<Bomb>().size(), 1u);
  EXPECT_THAT(Statistics().Steps, IsEmpty());
}

TEST_F(ThrowHintTest, TheHintStaysNearTheCharacterOnTheScreen) {
  Start();
  App().Advance(1.0);
  // The character stands in the world and the bubble is measured on the screen, so the position is
  // converted to screen coordinates, where y grows upwards.
  const Engine::Vector3 character = Engine::Camera::GetMain()->WorldToScreenPoint(
      The<Scripts::Player::PlayerController>().GetTransform().GetPosition());
  const Engine::ScreenRect bubble = Bubble().GetScreenRect();
  // Above the character's head, its tail end within reach of it.
  EXPECT_GT(bubble.Min.y, character.y);
  EXPECT_LT(bubble.Min.y - character.y, 200.0f);
  EXPECT_LT(std::abs(bubble.Min.x - character.x), 100.0f);
}

}  // namespace
}  // namespace App::Testing
