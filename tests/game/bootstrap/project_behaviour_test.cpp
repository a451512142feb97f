#include <gtest/gtest.h>

#include <limits>

#include "engine/backends/backends.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "tests/common/engine_fixture.h"

namespace App::Testing {
namespace {

using namespace Engine;

// The first scene as the executable ships it, headless.
class ProjectBehaviourTest : public Engine::Testing::EngineFixture {};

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

}  // namespace
}  // namespace App::Testing
