/*
 * Calls the notification and WebGL services on platforms they do not support and checks the log,
 * the one effect these tests observe. With Debug on, a call writes one line naming the current
 * platform and the service; with Debug off it writes nothing. The settings are written before a
 * service is constructed, because the constructor loads them. The platform name follows the
 * current Java bridge, which is global and is therefore reset in the destructor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/stubs/notification_service.h"
#include "device/stubs/web_gl_service.h"
#include "platform/android/java_bridge.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/recording_java_bridge.h"

namespace Kivo::Testing {
namespace {

using Services::Notification::NotificationData;
using Services::Notification::NotificationService;
using Services::WebGL::WebGLService;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PlatformStubsTest : public FrameworkFixture {
 protected:
  void SetUp() override { StartApplication(); }
  ~PlatformStubsTest() override { Platform::Android::JavaBridge::SetCurrent(nullptr); }
};

TEST_F(PlatformStubsTest, EachNotificationCallSaysOnceThatThisPlatformHasNone) {
  WriteResource("Kivo/NotificationSettings.json", R"({"Debug": true})");
  NotificationService notifications;
  // The two overloads, one taking a record and one taking loose values, must write the same single
  // line per call.
  notifications.CreateNotification(NotificationData{"DailyTitle", "DailyText", 86400, "icon_small", "icon_large"});
  notifications.CreateNotification("Bombs", "Your bombs are waiting", 3600, "", "");
  EXPECT_THAT(Captured().Lines(), ElementsAre("'LinuxPlayer' is not supported in 'NotificationService'",
                                              "'LinuxPlayer' is not supported in 'NotificationService'"));
}

TEST_F(PlatformStubsTest, TheLineNamesThePlatformTheGameRunsOn) {
  // Installing a recording bridge is enough to change the reported platform from 'LinuxPlayer' to
  // 'Android'.
  Platform::Android::JavaBridge::SetCurrent(std::make_shared<Platform::Android::Testing::RecordingJavaBridge>());
  WriteResource("Kivo/WebGLSettings.json", R"({"Debug": true})");
  WebGLService webGL;
  webGL.GameIsReady();
  webGL.GameplayStart();
  webGL.GameplayStop();
  EXPECT_THAT(Captured().Lines(), ElementsAre("'Android' is not supported in 'WebGLService'",
                                              "'Android' is not supported in 'WebGLService'",
                                              "'Android' is not supported in 'WebGLService'"));
}

TEST_F(PlatformStubsTest, WithoutDebugTheCallsAreSilent) {
  WriteResource("Kivo/WebGLSettings.json", R"({"Debug": false})");
  WriteResource("Kivo/NotificationSettings.json", R"({"Debug": false})");
  WebGLService webGL;
  webGL.GameIsReady();
  webGL.GameplayStart();
  webGL.GameplayStop();
  NotificationService().CreateNotification(NotificationData{});
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(PlatformStubsTest, SettingsOfTheWrongTypesAreReportedAndTheDefaultsServe) {
  WriteResource("Kivo/NotificationSettings.json", R"({"Debug": "on", "NotificationData": [{"Seconds": "soon"}]})");
  NotificationService notifications;
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), Contains(HasSubstr("NotificationSettings")));
  // Drops the load error, so the final check sees only what the call itself writes.
  Captured().Clear();
  notifications.CreateNotification(NotificationData{});
  EXPECT_THAT(Captured().Lines(), IsEmpty()) << "Debug is off by default";
}

}  // namespace
}  // namespace Kivo::Testing
