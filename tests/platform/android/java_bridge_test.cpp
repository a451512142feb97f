/*
 * Checks the switch between the desktop Java bridge, which does nothing, and one installed through
 * SetCurrent. The current bridge is shared by the whole process, so whatever a test installs has
 * to be taken out again afterwards.
 */
#include "platform/android/java_bridge.h"

#include <gtest/gtest.h>

#include "platform/android/android_player.h"
#include "tests/common/recording_java_bridge.h"

namespace Platform::Android::Testing {
namespace {

class JavaBridgeTest : public ::testing::Test {
 protected:
  // Runs even when an assertion has ended the test early, so a recording bridge cannot leak into
  // the next one.
  ~JavaBridgeTest() override { JavaBridge::SetCurrent(nullptr); }
};

TEST_F(JavaBridgeTest, ADesktopBuildHasNoJavaAndCallsNothing) {
  auto& java = JavaBridge::Current();
  EXPECT_FALSE(java.IsAvailable());
  const JavaObject activity = AndroidPlayer::CurrentActivity(java);
  EXPECT_TRUE(activity.IsNull());
  EXPECT_TRUE(java.CallObjectMethod(activity, "getWindow", {}).IsNull());
  bool ran = false;
  // Without Java the work is discarded, not run on the calling thread. Code that waits for it to
  // happen would wait in vain on the desktop.
  java.RunOnUiThread(activity, [&] { ran = true; });
  EXPECT_FALSE(ran);
}

TEST_F(JavaBridgeTest, AnInstalledBridgeServesUntilTheDesktopOneIsPutBack) {
  auto recording = std::make_shared<RecordingJavaBridge>();
  JavaBridge::SetCurrent(recording);
  EXPECT_EQ(&JavaBridge::Current(), recording.get());
  const JavaObject activity = AndroidPlayer::CurrentActivity(JavaBridge::Current());
  const JavaObject vibrator = JavaBridge::Current().CallObjectMethod(activity, "getSystemService", {"vibrator"});
  JavaBridge::Current().CallVoidMethod(vibrator, "vibrate", {std::int64_t{250}});
  // The recorded receiver is a text describing how the object was reached, here from the player's
  // static field through getSystemService. Changing either earlier call changes this expectation
  // too.
  EXPECT_EQ(
      recording->CallsOf("vibrate"),
      (std::vector<JavaCall>{{std::string(AndroidPlayer::ClassName) + ".currentActivity.getSystemService(\"vibrator\")",
                              "vibrate",
                              {std::int64_t{250}}}}));
  JavaBridge::SetCurrent(nullptr);
  EXPECT_FALSE(JavaBridge::Current().IsAvailable());
}

}  // namespace
}  // namespace Platform::Android::Testing
