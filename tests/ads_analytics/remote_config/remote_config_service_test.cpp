/*
 * Checks that the remote config service picks its provider from the settings during project setup,
 * and that the Firebase config service hands back the record it was built with. Each test writes
 * its settings, starts the application, registers the service and then sets the project up, in
 * that order. Captured console lines show whether the start was announced or silent.
 */
#include "ads_analytics/remote_config/remote_config_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_analytics/remote_config/custom_remote_config_provider.h"
#include "ads_analytics/remote_config/firebase_remote_config_provider.h"
#include "ads_analytics/remote_config/firebase_remote_config_service.h"
#include "ads_analytics/remote_config/local_remote_config_provider.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using namespace Services::RemoteConfig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RemoteConfigServiceTest : public ProjectScopeFixture {};

// A null provider gives false, so a service that has not chosen one fails the check. Being a plain
// function, each instance fits the function pointer in the table of cases.
template <class TProvider>
bool Is(const IRemoteConfigProvider* provider) {
  return dynamic_cast<const TProvider*>(provider) != nullptr;
}

// The value 7 names no provider, and the service falls back to the local one with the usual line
// and no error.
TEST_F(RemoteConfigServiceTest, TheSettingsChooseTheProviderAndItSaysSo) {
  const struct {
    const char* Provider;
    bool (*IsExpected)(const IRemoteConfigProvider*);
    const char* Line;
  } cases[] = {
      {"\"Local\"", Is<LocalRemoteConfigProvider>, "Local Remote Config Provider successfully initialized"},
      {"\"Custom\"", Is<CustomRemoteConfigProvider>, "Custom Remote Config Provider successfully initialized"},
      {"\"Firebase\"", Is<FirebaseRemoteConfigProvider>, "Firebase Remote Config Provider successfully initialized"},
      {"7", Is<LocalRemoteConfigProvider>, "Local Remote Config Provider successfully initialized"},
  };
  for (const auto& [provider, isExpected, line] : cases) {
    // The provider is pasted in as raw JSON, which is why the names in the table carry their own
    // quotes and 7 arrives as a number.
    WriteResource("Kivo/RemoteConfigSettings.json",
                  std::string(R"({"Debug": true, "RemoteConfigProvider": )") + provider + "}");
    StartApplication();
    auto service = Register<IRemoteConfigService>(std::make_shared<RemoteConfigService>());
    // Registering alone chooses nothing; the provider appears during SetUpProject.
    EXPECT_EQ(service->GetProvider(), nullptr);
    SetUpProject();
    EXPECT_TRUE(isExpected(service->GetProvider())) << provider;
    EXPECT_THAT(Captured().Lines(), ElementsAre(line)) << provider;
    // The next case compares the full list of lines, so this one's must go. Clearing comes before
    // Restart, so a line written by Restart would count against the next case.
    Captured().Clear();
    Restart();
  }
}

TEST_F(RemoteConfigServiceTest, WithoutDebugTheProviderStartsSilently) {
  WriteResource("Kivo/RemoteConfigSettings.json", R"({"RemoteConfigProvider": "Custom"})");
  StartApplication();
  auto service = Register<IRemoteConfigService>(std::make_shared<RemoteConfigService>());
  SetUpProject();
  EXPECT_TRUE(Is<CustomRemoteConfigProvider>(service->GetProvider()));
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

// The defaults differ from the values the test passes, so a config built from defaults would be
// noticed.
struct GameConfig {
  int InterstitialEverySeconds = 60;
  std::string Greeting = "hello";
};

TEST_F(RemoteConfigServiceTest, TheFirebaseConfigIsTheRecordItWasGiven) {
  WriteResource("Kivo/FirebaseRemoteConfigSettings.json", R"({"Debug": false})");
  StartApplication();
  auto service = Register<IFirebaseRemoteConfigService<GameConfig>>(
      std::make_shared<FirebaseRemoteConfigService<GameConfig>>(GameConfig{45, "privet"}));
  SetUpProject();
  const GameConfig& config = service->GetConfigData();
  EXPECT_EQ(config.InterstitialEverySeconds, 45);
  EXPECT_EQ(config.Greeting, "privet");
  // Two calls give the same object, not a fresh copy each time.
  EXPECT_EQ(&service->GetConfigData(), &config);
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
