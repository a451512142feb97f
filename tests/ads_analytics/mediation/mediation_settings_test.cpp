/*
 * Checks how the mediation settings asset is read and what the service makes of it. Most tests
 * write or copy an asset, start the application and the service, then judge the outcome by the
 * error lines, by ad readiness, which tells the ad SDK from the test network, and by the prefs
 * keys, which reveal the prefix in use. The last test goes the whole way instead: a boot scene
 * with a project behaviour registers the service from a settings flag.
 */
#include "ads_analytics/mediation/mediation_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "composition/bootstrap/project_behaviour_base.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/single_service.h"
#include "tests/ads_analytics/mediation/mediation_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::Mediation::MediationSettings;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct DamagedCase {
  // One `"name": value` pair without braces or commas, as the test splices it in as the last
  // member of the asset.
  const char* Json;
  const char* Field;
};

class MediationSettingsTest : public MediationFixture, public ::testing::WithParamInterface<DamagedCase> {};

// The asset chooses the ad SDK and another key; one damaged field keeps its default and
// costs nothing else: not the test network, which is always ready, nor the default key.
TEST_P(MediationSettingsTest, ADamagedFieldIsOneErrorLineNamingTheFileAndTheFieldAndTheRestOfTheAssetServes) {
  WriteSettings(std::string(R"({"MediationNetwork": "CAS", "PrefsKey": "Ads", )") + GetParam().Json + "}");
  StartApplication();
  auto& mediation = Start(false);
  const auto errors = Captured().Lines(Engine::LogChannel::Error);
  // Must stop the test when it fails, since the checks below read `errors[0]`.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_THAT(errors[0], HasSubstr("Kivo/MediationSettings"));
  EXPECT_THAT(errors[0], HasSubstr(std::string("field '") + GetParam().Field + "'"));
  EXPECT_THAT(errors[0], HasSubstr("the field keeps its default"));
  // The test network would answer true at once, so false proves that the "CAS" choice survived the
  // damaged field next to it.
  EXPECT_FALSE(mediation.RewardedAdIsReady()) << "the ad SDK has loaded nothing yet";
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Ads_rewardedAdCount"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("MediationSettings_rewardedAdCount"));
}

// Covers two ways a field can be damaged: an enum name that does not exist, such as "Huge", and a
// value of the wrong JSON kind, such as the text "yes" or the number 1 for a flag, or 840 for a
// text.
INSTANTIATE_TEST_SUITE_P(Fields, MediationSettingsTest,
                         ::testing::Values(DamagedCase{R"("BannerType": "Huge")", "BannerType"},
                                           DamagedCase{R"("BannerPosition": "Left")", "BannerPosition"},
                                           DamagedCase{R"("ShowAfterLoad": "yes")", "ShowAfterLoad"},
                                           DamagedCase{R"("SendRewardedAdCount": 1)", "SendRewardedAdCount"},
                                           DamagedCase{R"("Currency": 840)", "Currency"}));

class MediationAssetTest : public MediationFixture {};

TEST_F(MediationAssetTest, AnUnknownNetworkNameIsNamedAndTheTestNetworkServes) {
  WriteSettings(R"({"MediationNetwork": "AdMob"})");
  StartApplication();
  auto& mediation = Start(false);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(AllOf(HasSubstr("Kivo/MediationSettings"), HasSubstr("'MediationNetwork'"))));
  // Ready without any load is the mark of the test network. Together with the empty view list it
  // shows that the unknown name did not select the ad SDK.
  EXPECT_TRUE(mediation.InterstitialAdIsReady());
  EXPECT_TRUE(Sdk().Manager().Views.empty()) << "the ad SDK is not used";
}

TEST_F(MediationAssetTest, TheShippedAssetChoosesTheAdSdkAndSendsEveryCount) {
  // Loads the project's own asset instead of one written by the test, so changing its network or
  // switching off a count fails here.
  CopyProjectResources("Kivo");
  StartApplication();
  const auto shipped = Engine::Resources::Load<MediationSettings>("Kivo/MediationSettings");
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->MediationNetwork, Services::Mediation::MediationNetwork::CAS);
  EXPECT_TRUE(shipped->SendBannerAdCount && shipped->SendInterstitialAdCount && shipped->SendRewardedAdCount);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

// Smallest concrete project behaviour: the base class does the set-up, and the hook after it has
// nothing to add.
class MediationProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void PostAwake() override {}
};
// Makes the class known to the scene loader by name; the "$type" in the boot scene below must
// match it.
ENGINE_COMPONENT(MediationProjectBehaviour)

TEST_F(MediationAssetTest, TheFlagRegistersTheServiceInItsPlaceOfTheTableAndItServes) {
  CopyProjectResources("Kivo");
  // Written after the copy, so that this version wins over a copied file of the same name. The
  // optional services other than mediation are switched off to keep the registration list short.
  WriteResource("KivoSettings.json", R"({"Debug": true, "Logger": false, "CoroutineRunner": false,
    "Factory": false, "Mediation": true})");
  WriteResource("Scenes/Boot.json", R"({"$type": "Scene", "objects": [{"name": "ProjectContext",
    "components": [{"$type": "MediationProjectBehaviour"}]}]})");
  StartApplication();
  Engine::SceneManager::LoadScene("Boot");
  std::vector<std::string> registered;
  for (const auto& line : Captured().Lines()) {
    // Keeps just the registration lines, whose order is the order in which the services were
    // registered: the event bus first, then mediation, then preferences.
    if (line.find("registered. Count services") != std::string::npos) registered.push_back(line);
  }
  EXPECT_THAT(registered, ElementsAre(HasSubstr("'EventBusService'"), HasSubstr("'MediationService'"),
                                      HasSubstr("'PreferencesService'")));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
  const auto mediation = Services::SingleService<Services::Mediation::IMediationService>::Instance;
  ASSERT_NE(mediation, nullptr);
  EXPECT_TRUE(mediation->IsReady());
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("MediationSettings_interstitialAdCount"));
}

}  // namespace
}  // namespace Kivo::Testing
