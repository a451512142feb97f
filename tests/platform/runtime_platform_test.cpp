/*
 * Checks that the reported platform follows the current Java bridge at each call.
 */
#include "platform/runtime_platform.h"

#include <gtest/gtest.h>

#include "platform/android/java_bridge.h"
#include "tests/common/recording_java_bridge.h"

namespace Platform::Testing {
namespace {

TEST(RuntimePlatformTest, TheDesktopByDefaultAndAndroidWhereJavaRuns) {
  EXPECT_EQ(GetRuntimePlatform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(GetPlatformName(), "LinuxPlayer");
  Android::JavaBridge::SetCurrent(std::make_shared<Android::Testing::RecordingJavaBridge>());
  EXPECT_EQ(GetPlatformName(), "Android");
  // A bridge built with false is installed as well, yet the desktop name returns: having a bridge
  // is not enough.
  Android::JavaBridge::SetCurrent(std::make_shared<Android::Testing::RecordingJavaBridge>(false));
  EXPECT_EQ(GetPlatformName(), "LinuxPlayer");
  // There is no fixture to do this, and the bridge outlives the test.
  Android::JavaBridge::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Platform::Testing
