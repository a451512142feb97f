/*
 * Checks that a render module makes its backend the current one and passes quality changes on to
 * it, for as long as the module lives.
 */
#include "engine/render/render_module.h"

#include <gtest/gtest.h>

#include "engine/os/graphics_quality.h"
#include "tests/common/engine_fixture.h"
#include "engine/render/recording_graphics.h"

namespace Engine::Testing {
namespace {

using Applied = std::vector<std::pair<std::string, bool>>;

class RenderModuleTest : public EngineFixture {};

TEST_F(RenderModuleTest, EveryChangeOfQualityLevelReachesTheGraphicsWhileTheModuleLives) {
  StartApplication();
  auto graphics = std::make_shared<RecordingGraphics>(Vector2(100, 100));
  {
    RenderModule module(graphics);
    EXPECT_EQ(IGraphics::Current(), graphics.get());
    GraphicsQuality::SetQualityLevel(0, false);
    GraphicsQuality::SetQualityLevel(5, true);
    // Level 9 must leave no entry: the record ends with the one for level 5.
    GraphicsQuality::SetQualityLevel(9, true);
  }
  // The module is gone but the test still holds the backend, so a change passed on by mistake
  // would show in its record.
  GraphicsQuality::SetQualityLevel(1, true);
  EXPECT_EQ(graphics->QualityLevels(), (Applied{{"VeryLow", false}, {"Ultra", true}}));
  EXPECT_EQ(IGraphics::Current(), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
