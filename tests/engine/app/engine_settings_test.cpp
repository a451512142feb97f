/*
 * Loads the project's real engine settings and checks the order of the quality levels, the
 * starting level and the lowest level's values.
 */
#include "engine/app/engine_settings.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class EngineSettingsTest : public EngineFixture {};

TEST_F(EngineSettingsTest, TheProjectsSettingsHoldSixQualityLevelsAndStartAtMedium) {
  StartApplication();
  // Set after the application has started, so the load reads the source tree's resources.
  Resources::SetRoot(std::filesystem::path(KIVO_SOURCE_DIR) / "resources");
  const auto settings = Resources::Load<EngineSettings>("EngineSettings");
  ASSERT_NE(settings, nullptr);
  std::vector<std::string> names;
  for (const auto& level : settings->QualityLevels) names.push_back(level.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"}));
  // The index counts from zero, so 2 selects 'Medium' in the list above.
  EXPECT_EQ(settings->QualityLevel, 2);
  EXPECT_EQ(settings->QualityLevels.front().Filtering, TextureFiltering::Nearest);
  EXPECT_EQ(settings->QualityLevels.front().VSyncCount, 0);
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

}  // namespace
}  // namespace Engine::Testing
