/*
 * Checks the Java calls StatusBar makes on Android, through a bridge that records calls and holds
 * back work posted to the UI thread until RunUiThread. By the end of its first frame the component
 * has posted two pieces of work; the window calls inside them show up only once that thread runs.
 * The current bridge is global, so a test installs it before using StatusBar and the fixture
 * removes it afterwards. A separate table pins how a colour is packed into a signed integer.
 */
#include "persistence/utilities/status_bar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "platform/android/android_player.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/recording_java_bridge.h"

namespace Kivo::Testing {
namespace {

using Platform::Android::JavaBridge;
using Platform::Android::Testing::JavaCall;
using Platform::Android::Testing::RecordingJavaBridge;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Utilities::StatusBar;

const std::string kActivity = std::string(Platform::Android::AndroidPlayer::ClassName) + ".currentActivity";
// Built from kActivity at start-up, so it has to stay below it: globals of one file are
// initialised in the order they are declared.
const std::string kWindow = kActivity + ".getWindow()";

class StatusBarTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }
  ~StatusBarTest() override { JavaBridge::SetCurrent(nullptr); }

  std::shared_ptr<RecordingJavaBridge> Install(bool android) {
    auto java = std::make_shared<RecordingJavaBridge>(android);
    JavaBridge::SetCurrent(java);
    return java;
  }

  void StartStatusBar() {
    Engine::GameObject::Create("StatusBar")->AddComponent<StatusBar>();
    App().RunFrame();
  }
};

TEST_F(StatusBarTest, OnAndroidTheBarTurnsTransparentAndFullScreenIsLeftOnTheUiThread) {
  auto java = Install(true);
  StartStatusBar();
  EXPECT_THAT(java->Calls(),
              ElementsAre(JavaCall{kActivity, "runOnUiThread", {}}, JavaCall{kActivity, "runOnUiThread", {}}));
  java->RunUiThread();
  // The colour 0 has zero alpha and is therefore fully transparent.
  EXPECT_THAT(java->CallsOf("setStatusBarColor"), ElementsAre(JavaCall{kWindow, "setStatusBarColor", {0}}));
  EXPECT_THAT(java->CallsOf("clearFlags"), ElementsAre(JavaCall{kWindow, "clearFlags", {1024}}));
  EXPECT_EQ(java->CallsOf("getWindow").size(), 2u) << "each call looks the window up again";
}

TEST_F(StatusBarTest, TheWindowCallsRunAfterTheComponentIsGone) {
  auto java = Install(true);
  auto* object = Engine::GameObject::Create("StatusBar");
  object->AddComponent<StatusBar>();
  App().RunFrame();
  // The object is destroyed while its work is still queued, so that work must not reach back into
  // the component when it runs.
  App().GetWorld().Destroy(*object);
  App().RunFrame();
  java->RunUiThread();
  EXPECT_EQ(java->CallsOf("clearFlags").size(), 1u);
}

TEST_F(StatusBarTest, ElsewhereItDoesNothing) {
  auto java = Install(false);
  StartStatusBar();
  App().RunFrames(3);
  EXPECT_THAT(java->Calls(), IsEmpty());
  EXPECT_EQ(java->PendingOnUiThread(), 0u);
}

TEST_F(StatusBarTest, AnyWindowColourMethodCanBeCalled) {
  auto java = Install(true);
  StatusBar::SetBarColor(Engine::Color{1, 0, 0, 1}, "setNavigationBarColor");
  java->RunUiThread();
  // Opaque red is 0xFFFF0000, which reads as -65536 in a signed 32-bit integer.
  EXPECT_THAT(java->CallsOf("setNavigationBarColor"),
              ElementsAre(JavaCall{kWindow, "setNavigationBarColor", {-65536}}));
}

TEST(StatusBarColorTest, ColorToARGBPutsAlphaRedGreenBlueFromTheTopByte) {
  // An alpha of 128 or more sets the sign bit, so opaque colours are negative: opaque black,
  // 0xFF000000, is -16777216. The row with four different bytes would expose any two channels
  // being swapped.
  const struct {
    Engine::Color32 Color;
    std::int32_t Argb;
  } cases[] = {
      {{255, 0, 0, 255}, -65536},
      {{0, 0, 0, 0}, 0},
      {{255, 255, 255, 255}, -1},
      {{0, 0, 0, 255}, -16777216},
      {{0x12, 0x34, 0x56, 0x78}, 0x78123456},
      {{0, 0, 0xFF, 0}, 0xFF},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(StatusBar::ColorToARGB(test.Color), test.Argb)
        << int(test.Color.r) << "," << int(test.Color.g) << "," << int(test.Color.b) << "," << int(test.Color.a);
  }
}

}  // namespace
}  // namespace Kivo::Testing
