#include "device/quality/quality_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/os/quality_settings.h"
#include "engine/prefs/player_prefs.h"
#include "engine/window/sleep_timeout.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/device/support/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Services::Preferences::IPreferencesService;
using Services::Preferences::PreferencesService;
using Services::Quality::IQualityService;
using Services::Quality::QualityLevel;
using Services::Quality::QualityService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class QualityServiceTest : public ProjectScopeFixture {
 protected:
  void SetUp() override { CopyProjectResources("Kivo"); }

  // A project whose engine knows `levelCount` quality levels, starting at the first.
  std::shared_ptr<QualityService> Start(int levelCount = 6,
                                        Platform::RuntimePlatform platform = Platform::GetRuntimePlatform()) {
    Engine::ApplicationOptions options;
    options.QualityLevels.resize(static_cast<std::size_t>(levelCount));
    options.QualityLevel = 0;
    StartApplication(options);
    Engine::SleepTimeout::Set(Engine::SleepTimeout::kSystemSetting);
    Register<IPreferencesService>(std::make_shared<PreferencesService>());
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
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("QualitySettings_SleepTimeout", 0), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("QualitySettings_TargetFrameRate", 0), 120);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Medium");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(QualityServiceTest, ABrowserBuildStartsFromTheWebGLValuesAndFallsBackToItsOwnLevel) {
  WriteResource("Kivo/QualitySettings.json", R"({"RunInBackgroundWebGL": false, "TargetFrameRateWebGL": 30,
                                                  "QualityLevelWebGL": "Low"})");
  auto quality = Start(4, Platform::RuntimePlatform::WebGLPlayer);
  EXPECT_FALSE(App().GetRunInBackground());
  EXPECT_EQ(App().GetTargetFrameRate(), 30);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("QualitySettings_TargetFrameRate", 0), 30);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Low");

  quality->SetQualityLevel(QualityLevel::Ultra, true);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Low");

  // What was stored wins in a browser too.
  quality->SetTargetFrameRate(50);
  Restart();
  Start(4, Platform::RuntimePlatform::WebGLPlayer);
  EXPECT_EQ(App().GetTargetFrameRate(), 50);
}

TEST_F(QualityServiceTest, ALevelBeyondTheEnginesListFallsBackToTheSettingsLevel) {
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
  std::optional<bool> expensive;
  const Engine::Action<const Engine::QualityLevelSettings&, bool> listener{
      [&](const Engine::QualityLevelSettings&, bool applyExpensiveChanges) { expensive = applyExpensiveChanges; }};
  Engine::QualitySettings::OnLevelChanged().Subscribe(listener);
  for (const auto& [level, error] : cases) {
    Captured().Clear();
    quality->SetQualityLevel(level, false);
    const std::string expected = error ? "Medium" : Engine::ToString(level);
    EXPECT_EQ(Engine::ToString(static_cast<QualityLevel>(Engine::QualitySettings::GetQualityLevel())), expected);
    EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), expected);
    EXPECT_EQ(expensive, false);
    if (error) {
      EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(HasSubstr(error)));
    } else {
      EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
    }
  }
  Engine::QualitySettings::OnLevelChanged().Unsubscribe(listener);
}

TEST_F(QualityServiceTest, StoredValuesAreAppliedAtTheNextStart) {
  auto quality = Start();
  quality->SetTargetFrameRate(30);
  quality->SetSleepTimeout(90);
  quality->SetQualityLevel(QualityLevel::Low, true);

  Restart();
  Start();
  EXPECT_EQ(App().GetTargetFrameRate(), 30);
  EXPECT_EQ(Engine::SleepTimeout::Get(), 90);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualityServiceTest, EverySetterWritesItsDebugLine) {
  WriteResource("Kivo/QualitySettings.json", R"({"Debug": true, "PrefsKey": "Perf", "RunInBackground": false})");
  auto quality = Start();
  EXPECT_FALSE(App().GetRunInBackground());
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
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors.front(), HasSubstr("Kivo/QualitySettings"));
  EXPECT_THAT(errors.front(), HasSubstr("'QualityLevel'"));
  EXPECT_EQ(App().GetTargetFrameRate(), 24);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualityServiceTest, TheStoredLevelIsTheOneTheEngineHasInForce) {
  // Two levels: neither Ultra nor the settings' Medium exists, and the engine keeps its first.
  auto quality = Start(2);
  Captured().Clear();
  quality->SetQualityLevel(QualityLevel::Ultra, true);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "VeryLow");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("Quality level 'Ultra' by index '5' not found")));

  quality->SetQualityLevel(QualityLevel::Low, true);
  EXPECT_EQ(PlayerPrefs::GetString("QualitySettings_QualityLevel", ""), "Low");
}

}  // namespace
}  // namespace Kivo::Testing
