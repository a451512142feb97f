/*
 * Checks the curtain shown over scene loads: Show and Hide act at once, while SlowlyHide lowers
 * the opacity step by step and then deactivates the object. The fixture starts a scene loader and
 * takes the curtain from it, and each test reads two things, the object's active flag and its
 * canvas group's alpha. Time moves only when a test advances the application, so a check placed
 * before that sees the immediate effect of a call.
 */
#include "framework/scene_loader/loading_curtain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/framework/scene_loader/scene_loader_fixture.h"

namespace Kivo::Testing {
namespace {

// The project's curtain, with a 0.05 fade step.
class LoadingCurtainTest : public SceneLoaderFixture {
 protected:
  void SetUp() override {
    loader = StartLoader();
    curtain = CurtainOf(*loader);
    ASSERT_NE(curtain, nullptr);
    group = curtain->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
  }

  bool Visible() const { return curtain->GetGameObject().IsActiveSelf(); }
  float Opacity() const { return group->GetAlpha(); }

  std::shared_ptr<ISceneLoaderService> loader;
  // Both raw pointers refer to objects of the running application; the fixture does not own them.
  LoadingCurtain* curtain = nullptr;
  Engine::CanvasGroup* group = nullptr;
};

TEST_F(LoadingCurtainTest, StartsShownAsItsTemplateSays) {
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Opacity(), 1.0f);
}

TEST_F(LoadingCurtainTest, ShowMakesAHiddenCurtainFullyVisibleAtOnce) {
  App().Advance(1);
  curtain->Hide();
  ASSERT_FALSE(Visible());
  // A partial opacity is left on the hidden curtain, so Show has to reset the alpha as well as
  // activate the object.
  group->SetAlpha(0.3f);
  curtain->Show();
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Opacity(), 1.0f);
}

TEST_F(LoadingCurtainTest, HideHidesAtOnceHoweverBrieflyTheCurtainWasShown) {
  const int framesShown[] = {0, 4, 36};
  for (const int frames : framesShown) {
    curtain->Show();
    App().RunFrames(frames);
    curtain->Hide();
    EXPECT_FALSE(Visible()) << frames << " frames";
    EXPECT_EQ(Opacity(), 0.0f) << frames << " frames";
    // More time passes after the hide, so that anything still running from Show would get the
    // chance to bring the curtain back.
    App().Advance(1);
    EXPECT_FALSE(Visible()) << frames << " frames";
  }
}

TEST_F(LoadingCurtainTest, AShowRightAfterAHideStaysShown) {
  curtain->Show();
  curtain->Hide();
  curtain->Show();
  App().Advance(2);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Opacity(), 1.0f);
}

TEST_F(LoadingCurtainTest, SlowlyHideFadesInStepsOfItsFadeThenDeactivates) {
  curtain->Show();
  curtain->SlowlyHide();
  // One step from full opacity: 1 - 0.05 = 0.95, before a frame has run.
  EXPECT_NEAR(Opacity(), 0.95f, 1e-5f) << "the first step is taken at once";
  App().Advance(0.5);
  // Half a second takes off about ten more steps: 0.95 - 10 * 0.05 = 0.45. The tolerance allows
  // one step more or less.
  EXPECT_NEAR(Opacity(), 0.45f, 0.051f);
  EXPECT_TRUE(Visible());
  App().Advance(0.6);
  EXPECT_EQ(Opacity(), 0.0f);
  EXPECT_FALSE(Visible());
}

TEST_F(LoadingCurtainTest, SlowlyHideOfAFullyTransparentCurtainDeactivatesItAtOnce) {
  // With the alpha already at zero there is nothing to fade, so no frame is needed before the
  // check.
  group->SetAlpha(0);
  curtain->SlowlyHide();
  EXPECT_FALSE(Visible());
}

TEST_F(LoadingCurtainTest, ShowDuringASlowHideStopsTheFade) {
  curtain->SlowlyHide();
  App().Advance(0.3);
  curtain->Show();
  // Longer than a whole fade, so one that was still running would have reached zero by now.
  App().Advance(2);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Opacity(), 1.0f);
}

TEST_F(LoadingCurtainTest, ACurtainLeftHiddenOverASceneLoadIsStillThereToShow) {
  App().Advance(1);
  curtain->Hide();
  loader->LoadSceneAsync("Level", {});
  App().RunFrames(10);
  curtain->Show();
  EXPECT_TRUE(Visible());
}

}  // namespace
}  // namespace Kivo::Testing
