/*
 * Runs the quality service inside a started application and compares three places after a call:
 * the engine's state, the stored preferences and the captured log. The service takes its values
 * from the settings asset on a fresh installation and from the preferences once something is
 * stored there. A test that needs other settings must write the asset before it calls Start, and
 * one that needs stored values calls Restart and then Start again. The engine's list of quality
 * levels is passed in, so that levels the service knows but the engine lacks can be tried.
 */
#include "device/quality/quality_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/engine_settings.h"
#include "engine/core/event.h"
#include "engine/os/graphics_quality.h"
#include "engine/prefs/player_prefs.h"
#include "engine/serialization/json_codec.h"
#include "engine/window/sleep_timeout.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Services::Preferences::IPreferencesService;
using Services::Preferences::PreferencesService;
using Services::Quality::IQualityService;
using Services::Quality::QualityLevel;
using Services::Quality::QualityService;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class QualityServiceTest : public ProjectScopeFixture {
 protected:
  void SetUp() override { CopyProjectResources("Kivo"); }

  // A project whose engine knows the first `levelCount` of the default quality levels,
  // starting at the first.
  std::shared_ptr<QualityService> Start(int levelCount = 6,
                                        Platform::RuntimePlatform platform = Platform::GetRuntimePlatform()) {
    // Cutting the list keeps the numbers of the remaining levels: with 4 of the 6 defaults,
    // indices 0 to 3 exist and VeryHigh (4) and Ultra (5) do not.
    auto levels = Engine::DefaultQualityLevels();
    levels.resize(static_cast<std::size_t>(levelCount));
    return StartWithLevels(std::move(levels), platform);
  }

  std::shared_ptr<QualityService> StartWithLevels(std::vector<Engine::QualityLevelSettings> levels,
                                                  Platform::RuntimePlatform platform = Platform::GetRuntimePlatform()) {
    Engine::ApplicationOptions options;
    options.QualityLevels = std::move(levels);
    // The engine begins at level 0, which differs from the Medium and Low levels the tests expect,
    // so a level found later was set by the service.
    options.QualityLevel = 0;
    StartApplication(options);
    // The sleep timeout is global rather than part of the application options, so it is put back
    // here; otherwise a value from an earlier start could pass for one the service set.
    Engine::SleepTimeout::Set(Engine::SleepTimeout::kSystemSetting);
    Register<IPreferencesService>(std::make_shared<PreferencesService>());
    // Both services are registered before SetUpProject runs, and the platform is handed to the
    // constructor so that a browser start can be tested on a desktop.
    auto quality = Register<IQualityService>(std::make_shared<QualityService>(platform));
    SetUpProject();
    return quality;
  }
};

TEST_F(QualityServiceTest, AFreshInstallationNeverSleepsRunsInTheBackgroundAt120AndMedium) {
  Start();
  EXPECT_EQ(Engine::SleepTimeout::Get(), Engine::SleepTimeout::kNeverSleep);
  EXPECT_TRUE(App().GetRunInBackground());
  EXPECT_EQ(App().GetTargetFrameRate(), 120);
  EXPECT_EQ(Engine::GraphicsQuality::GetQualityLevel(), 2);
  // The fallbacks 0 and "" differ from the expected values, so these checks pass only if the
  // service really wrote its starting values to the preferences.
  EXPECT_EQ(PlayerPrefs::GetInt("QualitySettings_SleepTimeout", 0), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("QualitySettings_TargetFrameRate", 0), 120);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Medium");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(QualityServiceTest, ABrowserBuildStartsFromTheWebGLValuesAndFallsBackToItsOwnLevel) {
  // The asset names only the WebGL variants of its fields; a start on that platform must pick
  // these over the general ones.
  WriteResource("Kivo/QualitySettings.json", R"({"RunInBackgroundWebGL": false, "TargetFrameRateWebGL": 30,
                                                  "QualityLevelWebGL": "Low"})");
  auto quality = Start(4, Platform::RuntimePlatform::WebGLPlayer);
  EXPECT_FALSE(App().GetRunInBackground());
  EXPECT_EQ(App().GetTargetFrameRate(), 30);
  EXPECT_EQ(Engine::GraphicsQuality::GetQualityLevel(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("QualitySettings_TargetFrameRate", 0), 30);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Low");

  // Ultra has index 5 and the engine knows 0 to 3. The fallback is the level of the platform in
  // use, Low (1), and not Medium, which a desktop start would fall back to.
  quality->SetQualityLevel(QualityLevel::Ultra, true);
  EXPECT_EQ(Engine::GraphicsQuality::GetQualityLevel(), 1);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Low");

  // What was stored wins in a browser too.
  quality->SetTargetFrameRate(50);
  // The asset still says 30 at the second start, so reading 50 afterwards shows that the
  // preference outranks it.
  Restart();
  Start(4, Platform::RuntimePlatform::WebGLPlayer);
  EXPECT_EQ(App().GetTargetFrameRate(), 50);
}

TEST_F(QualityServiceTest, ALevelBeyondTheEnginesListFallsBackToTheSettingsLevel) {
  // A null Error marks a level that must be accepted. High stands between failing cases on
  // purpose: it moves the engine to 3, so the VeryHigh case after it must actively go back to
  // Medium (2) instead of staying where it is. The casts 7 and -1 have no member name and
  // therefore appear as plain numbers in the message.
  const struct {
    QualityLevel Level;
    const char* Error;
  } cases[] = {
      {QualityLevel::Ultra, "Quality level 'Ultra' by index '5' not found"},
      {QualityLevel::High, nullptr},
      {QualityLevel::VeryHigh, "Quality level 'VeryHigh' by index '4' not found"},
      {static_cast<QualityLevel>(7), "Quality level '7' by index '7' not found"},
      {static_cast<QualityLevel>(-1), "Quality level '-1' by index '-1' not found"},
  };
  auto quality = Start(4);
  // Empty until the listener has run, and an empty optional does not equal false, so the
  // comparison below also needs the event to have been raised.
  std::optional<bool> expensive;
  const Engine::Action<const Engine::QualityLevelSettings&, bool> listener{
      [&](const Engine::QualityLevelSettings&, bool applyExpensiveChanges) { expensive = applyExpensiveChanges; }};
  Engine::GraphicsQuality::OnLevelChanged().Subscribe(listener);
  for (const auto& [level, error] : cases) {
    Captured().Clear();
    quality->SetQualityLevel(level, false);
    const std::string expected = error ? "Medium" : Engine::ToString(level);
    EXPECT_EQ(Engine::ToString(static_cast<QualityLevel>(Engine::GraphicsQuality::GetQualityLevel())), expected);
    EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), expected);
    EXPECT_EQ(expensive, false);
    if (error) {
      EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(HasSubstr(error)));
    } else {
      EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
    }
  }
  // The event outlives this test while the listener refers to a local variable, so it has to be
  // taken off before that variable goes away.
  Engine::GraphicsQuality::OnLevelChanged().Unsubscribe(listener);
}

TEST_F(QualityServiceTest, StoredValuesAreAppliedAtTheNextStart) {
  auto quality = Start();
  // 30, 90 and Low all differ from what a fresh installation gets (120, never sleep, Medium), so
  // finding them after the restart means they came from the preferences.
  quality->SetTargetFrameRate(30);
  quality->SetSleepTimeout(90);
  quality->SetQualityLevel(QualityLevel::Low, true);

  Restart();
  Start();
  EXPECT_EQ(App().GetTargetFrameRate(), 30);
  EXPECT_EQ(Engine::SleepTimeout::Get(), 90);
  EXPECT_EQ(Engine::GraphicsQuality::GetQualityLevel(), 1);
}

TEST_F(QualityServiceTest, EverySetterWritesItsDebugLine) {
  // PrefsKey replaces the "QualitySettings" part of the preference names, which is why the keys
  // read below begin with "Perf_".
  WriteResource("Kivo/QualitySettings.json", R"({"Debug": true, "PrefsKey": "Perf", "RunInBackground": false})");
  auto quality = Start();
  EXPECT_FALSE(App().GetRunInBackground());
  // Drops what the start wrote, so that exactly the lines of the three setter calls remain, in
  // call order.
  Captured().Clear();
  quality->SetSleepTimeout(-2);
  quality->SetTargetFrameRate(45);
  quality->SetQualityLevel(QualityLevel::VeryHigh, true);
  EXPECT_THAT(Captured().Lines(), ElementsAre("Sleep timeout set to '-2'", "Target frame rate set to '45'",
                                              "Quality level set to 'VeryHigh' by index '4'"));
  EXPECT_EQ(PlayerPrefs::GetInt("Perf_SleepTimeout", 0), -2);
  EXPECT_EQ(PlayerPrefs::GetInt("Perf_TargetFrameRate", 0), 45);
  EXPECT_EQ(PlayerPrefs::GetString("Perf_QualityLevel", ""), "VeryHigh");
}

TEST_F(QualityServiceTest, AnUnknownLevelNameInTheAssetIsNamedAndTheRestOfTheAssetServes) {
  WriteResource("Kivo/QualitySettings.json", R"({"TargetFrameRate": 24, "QualityLevel": "Extreme"})");
  Start();
  const auto errors = Captured().Lines(Engine::LogChannel::Error);
  // An assertion that stops the test, because front() on an empty list is undefined.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors.front(), HasSubstr("Kivo/QualitySettings"));
  EXPECT_THAT(errors.front(), HasSubstr("'QualityLevel'"));
  EXPECT_EQ(App().GetTargetFrameRate(), 24);
  // The unreadable name costs only its own field: the level stays at the default Medium (2) while
  // the frame rate of 24 from the same asset is used.
  EXPECT_EQ(Engine::GraphicsQuality::GetQualityLevel(), 2);
}

// Builds levels from names alone; the other fields keep their default initializers.
std::vector<Engine::QualityLevelSettings> Named(std::initializer_list<const char*> names) {
  std::vector<Engine::QualityLevelSettings> levels;
  for (const char* name : names) levels.push_back({.Name = name});
  return levels;
}

TEST_F(QualityServiceTest, EngineLevelsThatDoNotStandAtTheirNumbersAreAnErrorLineAtStart) {
  // A shorter list is fine as long as its names stand at the right indices. Only the first
  // mismatch is reported: with Medium and Low swapped, indices 1 and 2 are both wrong, yet a
  // single line about level 1 is expected.
  const struct {
    const char* Case;
    std::vector<Engine::QualityLevelSettings> Levels;
    std::vector<std::string> Errors;
  } cases[] = {
      {"in order", Engine::DefaultQualityLevels(), {}},
      {"fewer, in order", Named({"VeryLow", "Low", "Medium"}), {}},
      {"two swapped",
       Named({"VeryLow", "Medium", "Low", "High", "VeryHigh", "Ultra"}),
       {"The engine's quality levels (EngineSettings.json) are not in the order of the quality service's: level 1 "
        "is 'Medium', not 'Low'"}},
      {"names of their own",
       Named({"Fast", "Fancy"}),
       {"The engine's quality levels (EngineSettings.json) are not in the order of the quality service's: level 0 "
        "is 'Fast', not 'VeryLow'"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Case);
    Captured().Clear();
    StartWithLevels(test.Levels);
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAreArray(test.Errors));
    Restart();
  }
}

TEST_F(QualityServiceTest, TheShippedEngineSettingsHoldTheLevelsAtTheirNumbers) {
  std::ifstream file(std::string(KIVO_SOURCE_DIR) + "/resources/EngineSettings.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  Engine::EngineSettings shipped;
  Engine::FromJsonValue(Engine::ParseJson(text), shipped);
  // The check at start accepts a shorter list, so the count is compared separately; together they
  // require a level for every member of the service's enum.
  ASSERT_EQ(shipped.QualityLevels.size(), Engine::EnumValues<QualityLevel>().size());
  StartWithLevels(shipped.QualityLevels);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(QualityServiceTest, TheStoredLevelIsTheOneTheEngineHasInForce) {
  // Two levels: neither Ultra nor the settings' Medium exists, and the engine keeps its first.
  auto quality = Start(2);
  Captured().Clear();
  // Ultra (5) is missing and so is the fallback Medium (2), so the engine stays at 0. What gets
  // stored is VeryLow, the level in force, rather than the one asked for, and only the requested
  // level gets an error line.
  quality->SetQualityLevel(QualityLevel::Ultra, true);
  EXPECT_EQ(Engine::GraphicsQuality::GetQualityLevel(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "VeryLow");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("Quality level 'Ultra' by index '5' not found")));

  quality->SetQualityLevel(QualityLevel::Low, true);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Low");
}

}  // namespace
}  // namespace Kivo::Testing
