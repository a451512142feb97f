/*
 * Boots a project from a settings file of service flags and checks what a flag leads to. The
 * country checker is registered and start-up goes on even though its request fails, while the
 * Firebase remote config flag alone logs an error asking for a realization in the project's class.
 * StartBoot writes the flags and a scene holding CountryProjectBehaviour, whose line in the log
 * shows that start-up was completed. The last test loads no scene and compares shipped settings
 * with default-constructed ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_analytics/country_checker/country_checker_settings.h"
#include "ads_analytics/country_checker/i_country_checker_service.h"
#include "ads_analytics/remote_config/firebase_remote_config_settings.h"
#include "ads_analytics/remote_config/remote_config_settings.h"
#include "composition/bootstrap/project_behaviour_base.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/single_service.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/loopback_http_server.h"

namespace Kivo::Testing {
namespace {

using Extensions::JsonExtensions;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CountryProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  // The tests look for this line to tell that start-up got as far as PostAwake.
  void PostAwake() override { Debug("PostAwake", true); }
};
// Registers the class by name, which the "$type" in the scene written by StartBoot relies on.
ENGINE_COMPONENT(CountryProjectBehaviour)

class CountryAndRemoteConfigRowsTest : public FrameworkFixture {
 protected:
  void SetUp() override { CopyProjectResources("Kivo"); }

  void StartBoot(std::string_view flags) {
    // Both files are written before the application starts and the scene is loaded, as those steps
    // read them.
    WriteResource("KivoSettings.json", flags);
    WriteResource("Scenes/Boot.json", R"({"$type": "Scene", "objects": [{"name": "ProjectContext",
      "components": [{"$type": "CountryProjectBehaviour"}]}]})");
    StartApplication();
    Engine::SceneManager::LoadScene("Boot");
  }
};

TEST_F(CountryAndRemoteConfigRowsTest, TheCountryCheckerFlagRegistersTheServiceAndTheStartGoesOn) {
  // A port with no listener makes the request fail on this machine, without a server or an outside
  // network.
  WriteResource("Kivo/CountryCheckerSettings.json",
                R"({"URL": "http://127.0.0.1:)" + std::to_string(Engine::Testing::LoopbackHttpServer::ClosedPort()) +
                    R"(/json"})");
  StartBoot(R"({"Logger": false, "CoroutineRunner": false, "EventBus": false, "Factory": false,
    "Preferences": false, "CountryChecker": true})");
  App().RunFrames(2);
  const auto checker = Services::SingleService<Services::CountryChecker::ICountryCheckerService>::Instance;
  ASSERT_NE(checker, nullptr);
  // Ready means that the attempt is over, not that a country is known: after the failed fetch the
  // service is ready and matches no target.
  EXPECT_TRUE(checker->IsReady());
  EXPECT_FALSE(checker->IsTargetMatch());
  EXPECT_THAT(Captured().Lines(), Contains(HasSubstr("Error fetching location data: ")));
  EXPECT_THAT(Captured().Lines(), Contains("PostAwake"));
}

TEST_F(CountryAndRemoteConfigRowsTest, TheFirebaseRemoteConfigFlagAloneIsARealizationError) {
  StartBoot(R"({"Logger": false, "CoroutineRunner": false, "EventBus": false, "Factory": false,
    "Preferences": false, "FirebaseRemoteConfig": true})");
  // The list has to hold exactly this one error, and the PostAwake line below shows that the error
  // does not stop the boot.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("'FirebaseRemoteConfig' realization missing. Realize the service in the inherited from "
                          "'ProjectContext' class"));
  EXPECT_THAT(Captured().Lines(), Contains("PostAwake"));
}

TEST_F(CountryAndRemoteConfigRowsTest, TheShippedAssetsHoldTheDefaults) {
  StartApplication();
  // Comparing the settings as JSON needs no equality operator on their types, and a failure prints
  // readable text.
  const auto json = [](const auto& settings) { return JsonExtensions::ToJson(settings); };
  using namespace Services;
  EXPECT_EQ(json(*Engine::Resources::Load<CountryChecker::CountryCheckerSettings>("Kivo/CountryCheckerSettings")),
            json(CountryChecker::CountryCheckerSettings{}));
  EXPECT_EQ(json(*Engine::Resources::Load<RemoteConfig::RemoteConfigSettings>("Kivo/RemoteConfigSettings")),
            json(RemoteConfig::RemoteConfigSettings{}));
  EXPECT_EQ(
      json(*Engine::Resources::Load<RemoteConfig::FirebaseRemoteConfigSettings>("Kivo/FirebaseRemoteConfigSettings")),
      json(RemoteConfig::FirebaseRemoteConfigSettings{}));
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
