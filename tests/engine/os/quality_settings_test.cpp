/*
 * Switches between the three levels of QualitySettings in a running application and checks the
 * VSync count, the untouched frame rate and the refusal of unknown indexes.
 */
#include "engine/os/quality_settings.h"

#include <gtest/gtest.h>

#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class QualitySettingsTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }
  // The level is set through static calls and is not part of the fixture, so each test puts it
  // back to Medium.
  void TearDown() override { QualitySettings::SetQualityLevel(1); }
};

TEST_F(QualitySettingsTest, ALevelSetsVSyncAndLeavesTheFrameRateAlone) {
  EXPECT_EQ(QualitySettings::GetNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
  App().SetTargetFrameRate(90);
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::GetVSyncCount(), 0);
  QualitySettings::SetQualityLevel(2);
  EXPECT_EQ(QualitySettings::GetVSyncCount(), 1);
  EXPECT_EQ(App().GetTargetFrameRate(), 90);
}

TEST_F(QualitySettingsTest, AnUnknownLevelChangesNothing) {
  QualitySettings::SetQualityLevel(0);
  // Both indexes lie just outside 0 to 2, and the level must stay at the 0 set above.
  for (int index : {-1, 3}) QualitySettings::SetQualityLevel(index);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(Captured().Contains("there is no quality level 3"));
}

}  // namespace
}  // namespace Engine::Testing
