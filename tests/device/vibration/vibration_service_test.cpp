/*
 * Checks how the vibration service turns a strength into calls on Android's vibrator, using a
 * recording Java bridge instead of a device. Start installs the bridge and the settings, registers
 * the services and sets up the project; the tests then compare the recorded Java calls and the log
 * lines. Whether anything vibrates depends on a switch kept in PlayerPrefs, with the settings
 * supplying its first value. Off Android the service still logs but makes no Java call.
 */
#include "device/vibration/vibration_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "persistence/preferences/preferences_service.h"
#include "platform/runtime_platform.h"
#include "tests/common/project_scope_fixture.h"
#include "tests/common/recording_java_bridge.h"

namespace Kivo::Testing {
namespace {

using Platform::Android::JavaBridge;
using Platform::Android::Testing::JavaCall;
using Platform::Android::Testing::RecordingJavaBridge;
using Services::Preferences::IPreferencesService;
using Services::Preferences::PreferencesService;
using Services::Vibration::IVibrationService;
using Services::Vibration::VibrationService;
using Services::Vibration::VibrationType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The recorder names an object by the chain of calls that produced it, so calls on the vibrator
// carry this whole path as their target.
constexpr const char* kVibrator = "org.kivo.engine.EnginePlayer.currentActivity.getSystemService(\"vibrator\")";

class VibrationServiceTest : public ProjectScopeFixture {
 protected:
  ~VibrationServiceTest() override { JavaBridge::SetCurrent(nullptr); }

  // The bridge and the settings must be in place before the service is made, as it uses both while
  // starting. The log is cleared last, so startup lines do not mix with the test's own.
  std::shared_ptr<VibrationService> Start(bool onAndroid, std::string_view settings = R"({"Debug": true})") {
    java = std::make_shared<RecordingJavaBridge>(onAndroid);
    JavaBridge::SetCurrent(java);
    WriteResource("Kivo/VibrationSettings.json", settings);
    // Tests that store a preference first have already started the application; starting it again
    // here is skipped for them.
    if (!Engine::Application::Current()) StartApplication();
    Register<IPreferencesService>(std::make_shared<PreferencesService>());
    auto vibration = Register<IVibrationService>(std::make_shared<VibrationService>());
    SetUpProject();
    Captured().Clear();
    return vibration;
  }

  std::shared_ptr<RecordingJavaBridge> java;
};

TEST_F(VibrationServiceTest, OnAndroidEachStrengthAsksTheSystemVibratorForItsDuration) {
  const struct {
    VibrationType Type;
    std::int64_t Milliseconds;
  } cases[] = {{VibrationType::VerySoft, 50},
               {VibrationType::Soft, 100},
               {VibrationType::Medium, 250},
               {VibrationType::Hard, 500},
               {VibrationType::VeryHard, 1000}};
  auto vibration = Start(true);
  // The vibrator is fetched once during startup, before the first Vibrate, and later calls reuse
  // it.
  EXPECT_THAT(java->CallsOf("getSystemService"),
              ElementsAre(JavaCall{"org.kivo.engine.EnginePlayer.currentActivity", "getSystemService", {"vibrator"}}));
  for (const auto& [type, milliseconds] : cases) {
    vibration->Vibrate(type);
    EXPECT_EQ(java->Calls().back(), (JavaCall{kVibrator, "vibrate", {milliseconds}})) << Engine::ToString(type);
    EXPECT_EQ(Captured().Lines().back(), "Start vibration '" + Engine::ToString(type) + "' on platform 'Android'");
  }
  vibration->Cancel();
  EXPECT_EQ(java->Calls().back(), (JavaCall{kVibrator, "cancel", {}}));
  EXPECT_EQ(Captured().Lines().back(), "Cancel vibration on platform 'Android'");
}

TEST_F(VibrationServiceTest, AStrengthWithoutAnEntryVibratesForNoTime) {
  // The configured list replaces the default one instead of merging with it: Hard takes 40 ms
  // rather than 500, and Medium, now without an entry, gets 0 ms but still reaches the vibrator.
  auto vibration = Start(true, R"({"VibrationData": [{"Type": "Hard", "Milliseconds": 40}]})");
  vibration->Vibrate(VibrationType::Medium);
  vibration->Vibrate(VibrationType::Hard);
  EXPECT_THAT(java->CallsOf("vibrate"), ElementsAre(JavaCall{kVibrator, "vibrate", {std::int64_t{0}}},
                                                    JavaCall{kVibrator, "vibrate", {std::int64_t{40}}}));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(VibrationServiceTest, SwitchedOffByTheStoredPreferenceNothingVibratesAndNothingIsLogged) {
  StartApplication();
  // Stored before Start, because the service reads the switch as it comes up. Start's settings
  // have Debug on, so the empty log below is due to the switch alone.
  Engine::PlayerPrefs::SetInt("VibrationSettings", 0);
  auto vibration = Start(true);
  vibration->Vibrate(VibrationType::Medium);
  vibration->Cancel();
  EXPECT_THAT(java->CallsOf("vibrate"), IsEmpty());
  EXPECT_THAT(java->CallsOf("cancel"), IsEmpty());
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(VibrationServiceTest, TheDefaultSwitchServesUntilAValueIsStored) {
  auto vibration = Start(true, R"({"Debug": true, "IsEnableDefault": false})");
  vibration->Vibrate(VibrationType::Soft);
  EXPECT_THAT(java->CallsOf("vibrate"), IsEmpty());
  // The fallback of -1 tells a stored 0 from a missing key: the default switch has been written to
  // the preferences.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("VibrationSettings", -1), 0);

  Restart();
  StartApplication();
  // In the second run the stored 1 wins over the same false default, and Soft vibrates for its
  // usual 100 ms.
  Engine::PlayerPrefs::SetInt("VibrationSettings", 1);
  vibration = Start(true, R"({"Debug": true, "IsEnableDefault": false})");
  vibration->Vibrate(VibrationType::Soft);
  EXPECT_THAT(java->CallsOf("vibrate"), ElementsAre(JavaCall{kVibrator, "vibrate", {std::int64_t{100}}}));
}

TEST_F(VibrationServiceTest, OffAndroidNoJavaIsCalledButTheLinesAreWritten) {
  auto vibration = Start(false);
  vibration->Vibrate(VibrationType::Hard);
  vibration->Cancel();
  EXPECT_THAT(java->Calls(), IsEmpty());
  // The name is asked for at run time, so the expected lines hold on whichever platform the tests
  // run.
  const std::string platform = Platform::GetPlatformName();
  EXPECT_THAT(Captured().Lines(), ElementsAre("Start vibration 'Hard' on platform '" + platform + "'",
                                              "Cancel vibration on platform '" + platform + "'"));
}

}  // namespace
}  // namespace Kivo::Testing
