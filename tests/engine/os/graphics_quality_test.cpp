/*
 * Starts an application with default or custom quality levels, then reads and changes the level
 * through the static GraphicsQuality calls. Custom levels and the start index travel in
 * ApplicationOptions, so they must be set before the application starts. LevelListener records the
 * change event, which lets the tests see both the levels applied and the calls that were turned
 * down.
 */
#include "engine/os/graphics_quality.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// Every level put in force, with its expensive-changes flag.
class LevelListener {
 public:
  // The destructor must name the same action as the constructor, or the event would keep calling a
  // destroyed listener. Copying is deleted because a copy would not pass through this subscribing
  // constructor.
  LevelListener() { GraphicsQuality::OnLevelChanged().Subscribe(ENGINE_ACTION(&LevelListener::Heard)); }
  ~LevelListener() { GraphicsQuality::OnLevelChanged().Unsubscribe(ENGINE_ACTION(&LevelListener::Heard)); }
  LevelListener(const LevelListener&) = delete;
  LevelListener& operator=(const LevelListener&) = delete;

  std::vector<std::pair<std::string, bool>> Levels;

 private:
  void Heard(const QualityLevelSettings& level, bool applyExpensiveChanges) {
    Levels.emplace_back(level.Name, applyExpensiveChanges);
  }
};

// The count of four and the names differ from the six default levels, so a test can tell which
// list is in force.
const std::vector<QualityLevelSettings> kFourLevels{{"Fast", 0, TextureFiltering::Nearest},
                                                    {"Balanced", 0, TextureFiltering::Linear},
                                                    {"Smooth", 1, TextureFiltering::Linear},
                                                    {"Best", 1, TextureFiltering::Linear}};

class GraphicsQualityTest : public EngineFixture {
 protected:
  void StartWith(std::vector<QualityLevelSettings> levels, int current) {
    ApplicationOptions options;
    options.QualityLevels = std::move(levels);
    options.QualityLevel = current;
    StartApplication(options);
  }
};

TEST_F(GraphicsQualityTest, ARunStartsWithSixLevelsAtMedium) {
  StartApplication();
  EXPECT_EQ(GraphicsQuality::GetNames(),
            (std::vector<std::string>{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"}));
  EXPECT_EQ(GraphicsQuality::GetQualityLevel(), 2);
  EXPECT_EQ(GraphicsQuality::GetLevel().VSyncCount, 1);
  EXPECT_EQ(GraphicsQuality::GetLevel().Filtering, TextureFiltering::Linear);
}

TEST_F(GraphicsQualityTest, TheLevelsAreTheApplicationsContent) {
  StartWith(kFourLevels, 3);
  EXPECT_EQ(GraphicsQuality::GetCount(), 4);
  EXPECT_EQ(GraphicsQuality::GetLevel().Name, "Best");
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

TEST_F(GraphicsQualityTest, AStartLevelOutsideTheListIsAnErrorAndTheDefaultLevel) {
  StartWith(kFourLevels, 5);
  // Index 5 would be valid in the six default levels, so this also shows that the start level is
  // checked against the application's own list.
  EXPECT_EQ(GraphicsQuality::GetQualityLevel(), 2);
  EXPECT_TRUE(Captured().Contains("there is no quality level 5; level 2 is used"));
}

TEST_F(GraphicsQualityTest, AnEmptyListIsAnErrorAndTheDefaultLevels) {
  StartWith({}, 0);
  EXPECT_EQ(GraphicsQuality::GetCount(), 6);
  // The requested index 0 still applies, now to the default list that replaced the empty one.
  EXPECT_EQ(GraphicsQuality::GetLevel().Name, "VeryLow");
  EXPECT_TRUE(Captured().Contains("the list of quality levels is empty"));
}

TEST_F(GraphicsQualityTest, SettingALevelChangesOnlyWhatTheLevelHolds) {
  StartApplication();
  App().SetTargetFrameRate(90);
  // Created after the start, so a level applied while starting is not in its record.
  LevelListener listener;
  GraphicsQuality::SetQualityLevel(0, false);
  EXPECT_EQ(GraphicsQuality::GetLevel().VSyncCount, 0);
  EXPECT_EQ(GraphicsQuality::GetLevel().Filtering, TextureFiltering::Nearest);
  GraphicsQuality::SetQualityLevel(5, true);
  // Without a second argument the change counts as expensive, which is why the record below ends
  // in true.
  GraphicsQuality::SetQualityLevel(4);
  EXPECT_EQ(listener.Levels,
            (std::vector<std::pair<std::string, bool>>{{"VeryLow", false}, {"Ultra", true}, {"VeryHigh", true}}));
  EXPECT_EQ(App().GetTargetFrameRate(), 90);
}

TEST_F(GraphicsQualityTest, AnUnknownLevelChangesNothing) {
  StartApplication();
  // Starting from 0 rather than the default 2 makes a silent fall back to the default visible.
  GraphicsQuality::SetQualityLevel(0);
  LevelListener listener;
  // These are the nearest indexes outside the valid range 0 to 5.
  for (int index : {-1, 6}) GraphicsQuality::SetQualityLevel(index, true);
  EXPECT_EQ(GraphicsQuality::GetQualityLevel(), 0);
  EXPECT_TRUE(listener.Levels.empty());
  EXPECT_TRUE(Captured().Contains("there is no quality level -1"));
  EXPECT_TRUE(Captured().Contains("there is no quality level 6"));
}

}  // namespace
}  // namespace Engine::Testing
