/*
 * Plays the demo scene without a person at the controls: time is advanced by hand, taps are fed in
 * through Input, and the results are read from the scene's components. Each test loads the scene
 * afresh with the same random seed.
 */
#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "engine/input/input.h"
#include "engine/os/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "samples/engine_demo/demo_drop.h"
#include "samples/engine_demo/demo_rain.h"
#include "samples/engine_demo/demo_stats.h"
#include "tests/common/engine_fixture.h"

namespace Samples::Testing {
namespace {

using namespace Engine;

// The demo scene as the executable ships it, headless.
class EngineDemoTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override {
    for (const char* folder : {"Scenes", "Prefabs", "Sprites"}) CopyProjectResources(folder);
    StartApplication();
    Backends::InstallAll(App(), false);
    // Seeded before the scene loads, so that random draws made while loading are repeatable too.
    Random::InitState(7);
    ASSERT_TRUE(SceneManager::LoadScene("EngineDemo"));
  }

  // Looks at the root objects of the active scene only. A drop placed under a parent would not be
  // counted.
  static std::size_t CountDrops() {
    std::size_t drops = 0;
    for (GameObject* root : World::Current()->GetRootObjects(*World::Current()->GetActiveScene())) {
      if (root->GetComponent<EngineDemo::DemoDrop>() != nullptr) ++drops;
    }
    return drops;
  }

  // A tap at the centre of a UI element, in screen pixels.
  void TapOn(const std::string& path) {
    auto* canvas = World::Current()->FindFirstObjectByType<Canvas>();
    ASSERT_NE(canvas, nullptr);
    Transform* target = canvas->GetTransform().Find(path);
    ASSERT_NE(target, nullptr) << path;
    // The cast is unchecked: the path must lead to a UI element with a RectTransform.
    const ScreenRect rect = static_cast<RectTransform*>(target)->GetScreenRect();
    Input::SetPointerPosition(rect.Min + rect.Size * 0.5f);
    // Press and release each get a frame of their own, so the UI can see the pointer go down and
    // then up.
    Input::PressPointer();
    App().RunFrame();
    Input::ReleasePointer();
    App().RunFrame();
  }
};

TEST_F(EngineDemoTest, DropsFallOntoTheWalkersAndAreCounted) {
  App().Advance(5.0);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty()) << Captured().Lines(LogChannel::Error).front();
  EXPECT_GT(FindFirstObjectByType<EngineDemo::DemoStats>()->GetHits(), 0);
  // Drops go away after their lifetime, so the scene does not fill up.
  App().Advance(10.0);
  // Fifteen seconds have passed by now in all.
  EXPECT_LT(CountDrops(), 30u);
}

TEST_F(EngineDemoTest, TheBurstButtonDropsAHandfulAtOnce) {
  App().RunFrame();
  const std::size_t before = CountDrops();
  TapOn("Burst");
  // At least ten, not exactly ten, because the rain can add drops of its own during the two frames
  // of the tap.
  EXPECT_GE(CountDrops(), before + 10);
}

TEST_F(EngineDemoTest, TheSliderSetsTheRainsPace) {
  App().RunFrame();
  auto* rain = FindFirstObjectByType<EngineDemo::DemoRain>();
  TapOn("Slider");
  // The middle of a 0.1 to 1.5 slider.
  EXPECT_NEAR(rain->GetInterval(), 0.8f, 0.05f);
}

}  // namespace
}  // namespace Samples::Testing
