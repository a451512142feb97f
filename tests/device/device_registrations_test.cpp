/*
 * Boots a project from a scene file with the social, random, notification, gaming and WebGL flags
 * set, and checks that each service is registered and reachable. Settings and scene are written
 * before the application starts, and loading the scene creates the component that triggers
 * registration. The captured log proves the order, and the static SingleService instances prove
 * that the services can be found by interface.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "composition/bootstrap/project_behaviour_base.h"
#include "device/random/i_random_service.h"
#include "device/social/i_social_service.h"
#include "device/stubs/i_engine_gaming_service.h"
#include "device/stubs/i_notification_service.h"
#include "device/stubs/i_web_gl_service.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/single_service.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An empty bootstrap component: the scene needs a concrete class to create, and the base does the
// registering.
class DeviceProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void PostAwake() override {}
};
ENGINE_COMPONENT(DeviceProjectBehaviour)

class DeviceRegistrationsTest : public FrameworkFixture {};

// The expected order is EngineGaming, Notification, Preferences, Random, Social, WebGL, although
// the JSON lists Social first. Preferences comes in through its default. The four flags set to
// false would otherwise add lines of their own and break the exact match.
TEST_F(DeviceRegistrationsTest, EachFlagRegistersItsServiceInTheTablesOrder) {
  CopyProjectResources("Kivo");
  WriteResource("KivoSettings.json", R"({"Debug": true, "Logger": false, "CoroutineRunner": false,
    "EventBus": false, "Factory": false, "Social": true, "Random": true, "Notification": true,
    "EngineGaming": true, "WebGL": true})");
  WriteResource("Scenes/Boot.json", R"({"$type": "Scene", "objects": [{"name": "ProjectContext",
    "components": [{"$type": "DeviceProjectBehaviour"}]}]})");
  StartApplication();
  // No frames are run afterwards, so registration has to be complete by the time LoadScene
  // returns.
  Engine::SceneManager::LoadScene("Boot");

  std::vector<std::string> registered;
  for (const auto& line : Captured().Lines()) {
    if (line.find("registered. Count services") != std::string::npos) registered.push_back(line);
  }
  EXPECT_THAT(registered, ElementsAre(HasSubstr("'EngineGamingService'"), HasSubstr("'NotificationService'"),
                                      HasSubstr("'PreferencesService'"), HasSubstr("'RandomService'"),
                                      HasSubstr("'SocialService'"), HasSubstr("'WebGLService'")));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
  const auto social = Services::SingleService<Services::Social::ISocialService>::Instance;
  // Stops the test here, since the calls below would go through a null pointer if the service were
  // absent.
  ASSERT_NE(social, nullptr);
  EXPECT_TRUE(social->IsReady());
  // Works on the Kivo assets copied above, so it also shows that those are enough for opening
  // feedback to succeed.
  EXPECT_TRUE(social->TryOpenFeedback());
  EXPECT_NE(Services::SingleService<Services::Random::IRandomService>::Instance, nullptr);
  EXPECT_NE(Services::SingleService<Services::Notification::INotificationService>::Instance, nullptr);
  EXPECT_NE(Services::SingleService<Services::EngineGaming::IEngineGamingService>::Instance, nullptr);
  EXPECT_NE(Services::SingleService<Services::WebGL::IWebGLService>::Instance, nullptr);
}

}  // namespace
}  // namespace Kivo::Testing
