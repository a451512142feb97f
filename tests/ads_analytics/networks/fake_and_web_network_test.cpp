/*
 * Covers the two networks that work without an ad SDK: one pretends that every ad is available,
 * the other refuses everything. Both are built directly from a settings object and driven through
 * the common network interface. Log lines and the `AdsEvent` signals on the bus are the evidence,
 * so the fixture subscribes before a test creates its network.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads_analytics/mediation/ads_event.h"
#include "ads_analytics/networks/fake_network.h"
#include "ads_analytics/networks/web_network.h"
#include "framework/event_bus/event_bus_service.h"
#include "platform/runtime_platform.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::Mediation::AdsEvent;
using Services::Mediation::FakeNetwork;
using Services::Mediation::IMediationNetwork;
using Services::Mediation::MediationSettings;
using Services::Mediation::WebNetwork;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NetworkTest : public ProjectScopeFixture {
 protected:
  void SetUp() override {
    auto bus = Register<Services::EventBus::IEventBusService>(std::make_shared<Services::EventBus::EventBusService>());
    SetUpProject();
    bus->Subscribe<AdsEvent>(
        Engine::Action<const AdsEvent&>{[this](const AdsEvent& event) { raised.push_back(event); }});
    // Removes what the set-up wrote, since the tests compare the complete log.
    Captured().Clear();
  }

  // Debug is the only setting varied here; the rest stay at their defaults.
  static std::shared_ptr<const MediationSettings> Settings(bool debug) {
    auto settings = std::make_shared<MediationSettings>();
    settings->Debug = debug;
    return settings;
  }

  // Every request of the interface, in slot order.
  static void RequestEverything(IMediationNetwork& network) {
    network.ShowBannerAd();
    network.HideBannerAd();
    network.ShowInterstitialAd("InterEveryMin_Interstitial");
    network.ShowRewardedAd("DoubleBalance_Rewarded");
    // `Destroy` comes last because it ends the network's use; it counts as a request too, which
    // matters for the number of lines expected from the web network.
    network.Destroy();
  }

  std::vector<AdsEvent> raised;
};

TEST_F(NetworkTest, TheFakeNetworkIsAlwaysReadyWritesEachShowAndCompletesARewardedAdAtOnce) {
  FakeNetwork network(Settings(true));
  EXPECT_THAT(Captured().Lines(), ElementsAre("Fake Network successfully initialized"));
  EXPECT_TRUE(network.BannerAdIsReady() && network.InterstitialAdIsReady() && network.RewardedAdIsReady());
  Captured().Clear();

  network.ShowInterstitialAd("InterEveryMin_Interstitial");
  EXPECT_THAT(raised, IsEmpty()) << "an interstitial shown on the fake network never reports closing";
  RequestEverything(network);
  // Five lines: one from the single interstitial above and four from the full round, as `Destroy`
  // writes nothing here.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info),
              ElementsAre("Show fake interstitial Ad", "Show fake banner Ad", "Hide fake banner Ad",
                          "Show fake interstitial Ad", "Show fake rewarded Ad"));
  // Only the rewarded show raises a signal, and it does so within the call.
  EXPECT_THAT(raised, ElementsAre(AdsEvent::RewardedAdCompleted));
}

TEST_F(NetworkTest, TheFakeNetworkWritesItsShowsEvenWithoutDebugButNotItsStart) {
  FakeNetwork network(Settings(false));
  EXPECT_THAT(Captured().Lines(), IsEmpty());
  // Show lines do not depend on Debug, unlike the start line checked above.
  network.ShowRewardedAd("DoubleBalance_Rewarded");
  EXPECT_THAT(Captured().Lines(), ElementsAre("Show fake rewarded Ad"));
}

TEST_F(NetworkTest, TheWebNetworkIsNeverReadyAndSaysOfEveryRequestThatItIsNotSupported) {
  // Built from the current platform's name, so the test holds wherever it runs.
  const std::string line = "'" + Platform::GetPlatformName() + "' is not supported in 'WebNetwork'";
  WebNetwork quiet(Settings(false));
  RequestEverything(quiet);
  EXPECT_THAT(Captured().Lines(), IsEmpty()) << "the lines are debug lines";

  WebNetwork network(Settings(true));
  EXPECT_FALSE(network.BannerAdIsReady() || network.InterstitialAdIsReady() || network.RewardedAdIsReady());
  RequestEverything(network);
  // One line for each of the five requests, `Destroy` included. The readiness questions before
  // them write nothing.
  EXPECT_THAT(Captured().Lines(), ElementsAre(line, line, line, line, line));
  EXPECT_THAT(raised, IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
