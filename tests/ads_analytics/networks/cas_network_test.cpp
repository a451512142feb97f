/*
 * Tests the network class that stands between the ad SDK and the event bus, with a scripted SDK in
 * place of the real one. Requests go down from the network to the scripted manager, which records
 * them; notifications are raised on the manager by hand and come back as `AdsEvent` signals or
 * revenue records, which the fixture collects from the bus. `Create` has to run before a test
 * raises anything, because building the network is what attaches its handlers. `Destroy` detaches
 * them again.
 */
#include "ads_analytics/networks/cas_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/mediation/ad_revenue_data.h"
#include "framework/event_bus/event_bus_service.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/ads_analytics/support/scripted_ad_sdk.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Platform::Ads::AdError;
using Platform::Ads::AdErrorCode;
using Platform::Ads::AdFormat;
using Platform::Ads::AdImpression;
using Platform::Ads::BannerPosition;
using Platform::Ads::BannerSize;
using Services::Mediation::AdRevenueData;
using Services::Mediation::AdsEvent;
using Services::Mediation::CASBannerPosition;
using Services::Mediation::CASBannerType;
using Services::Mediation::CASNetwork;
using Services::Mediation::MediationSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Owns the scripted SDK and at most one live network, and listens on the bus for both kinds of
// signal the network sends.
class CASNetworkTest : public ProjectScopeFixture {
 protected:
  void SetUp() override {
    // The bus is registered before the project is set up and subscribed to afterwards, when it is
    // in service.
    auto bus = Register<Services::EventBus::IEventBusService>(std::make_shared<Services::EventBus::EventBusService>());
    SetUpProject();
    bus->Subscribe<AdsEvent>(Engine::Action<const AdsEvent&>{[this](const AdsEvent& event) {
      raised.push_back(Engine::ToString(event));
      // Runs inside the signal, so a test can look at the state of the banner or the log at that
      // very moment and check what came first.
      if (onSignal) onSignal();
    }});
    bus->Subscribe<AdRevenueData>(
        Engine::Action<const AdRevenueData&>{[this](const AdRevenueData& data) { revenue.push_back(data); }});
  }

  // Builds a network from default settings with the CAS network chosen; `change` adjusts them
  // before the constructor sees them. May be called repeatedly within a test, but a reference from
  // an earlier call is dead after the next one.
  CASNetwork& Create(std::function<void(MediationSettings&)> change = {}) {
    auto settings = std::make_shared<MediationSettings>();
    settings->MediationNetwork = Services::Mediation::MediationNetwork::CAS;
    if (change) change(*settings);
    // The assignment below constructs the new network before it deletes the old one. Without this
    // call the handlers of both would be attached to the same manager for a while.
    if (_network) _network->Destroy();
    // Cleared before the construction and not after it, so that the line the network writes on
    // start stays visible to the test.
    Captured().Clear();
    _network = std::make_unique<CASNetwork>(std::move(settings));
    return *_network;
  }

 public:
  // The SDK's notifications, for the test's cases to raise.
  Platform::Ads::RewardedAdEvents& Rewarded() { return _sdk.Manager().Rewarded(); }
  Platform::Ads::FullScreenAdEvents& Interstitial() { return _sdk.Manager().Interstitial(); }
  // Takes the first view in the map and needs at least one, so it may be called only after
  // `Create`.
  ScriptedBannerView& Banner() { return *_sdk.Manager().Views.begin()->second; }
  ScriptedMediationManager& Manager() { return _sdk.Manager(); }

  // Gives every field a value of its own, so that a mix-up of two fields shows in the record. The
  // prices agree with each other: a CPM of 12.5 is the price of a thousand impressions, and 12.5 /
  // 1000 = 0.0125 for one.
  static AdImpression Paid(AdFormat format) {
    return AdImpression{.Network = Platform::Ads::AdNetwork::UnityAds,
                        .Revenue = 0.0125,
                        .Format = format,
                        .Cpm = 12.5,
                        .LifetimeRevenue = 0.5,
                        .AdUnitId = "unit-7",
                        .CreativeId = "creative-3",
                        .Accuracy = Platform::Ads::PriceAccuracy::Bid,
                        .ImpressionDepth = 4};
  }

  std::vector<std::string> raised;
  std::vector<AdRevenueData> revenue;
  // Optional; an empty function is skipped.
  std::function<void()> onSignal;

 private:
  // Declared before the network and therefore destroyed after it, so the SDK outlives the object
  // that holds handlers on it.
  ScriptedAdSdk _sdk;
  std::unique_ptr<CASNetwork> _network;
};

// Pairs a setting with the SDK value that bears the same name.
struct BannerCase {
  CASBannerType Type;
  CASBannerPosition Position;
  BannerSize Size;
  BannerPosition SdkPosition;
};

TEST_F(CASNetworkTest, TheBannerTypeAndPositionAreMatchedToTheSdksByNameNotNumber) {
  for (const auto& test : {
           BannerCase{CASBannerType::Banner, CASBannerPosition::TopCenter, BannerSize::Banner,
                      BannerPosition::TopCenter},
           BannerCase{CASBannerType::AdaptiveBanner, CASBannerPosition::BottomCenter, BannerSize::AdaptiveBanner,
                      BannerPosition::BottomCenter},
           BannerCase{CASBannerType::ThinBanner, CASBannerPosition::Undefined, BannerSize::ThinBanner,
                      BannerPosition::Undefined},
           BannerCase{CASBannerType::MediumRectangle, CASBannerPosition::MiddleRight, BannerSize::MediumRectangle,
                      BannerPosition::MiddleRight},
       }) {
    Create([&](MediationSettings& settings) {
      settings.BannerType = test.Type;
      settings.BannerPosition = test.Position;
    });
    // Has to stop the test on failure, because `at` on the next line throws for a size that has no
    // view.
    ASSERT_TRUE(Manager().Views.contains(test.Size)) << Engine::ToString(test.Type);
    EXPECT_EQ(Manager().Views.at(test.Size)->GetPosition(), test.SdkPosition) << Engine::ToString(test.Position);
  }
}

TEST_F(CASNetworkTest, AValueWithoutAnSdkMemberOfItsNameGivesTheSdksBannerAtTheTop) {
  Create([](MediationSettings& settings) {
    // Neither number belongs to a named member, so there is no name to look up and the defaults
    // step in: the plain banner, at the top centre. This differs from `Undefined` in the test
    // above, which the SDK does have and which is passed on as it is.
    settings.BannerType = static_cast<CASBannerType>(42);
    settings.BannerPosition = static_cast<CASBannerPosition>(0);
  });
  ASSERT_TRUE(Manager().Views.contains(BannerSize::Banner));
  EXPECT_EQ(Banner().GetPosition(), BannerPosition::TopCenter);
}

TEST_F(CASNetworkTest, WithShowAfterLoadALoadedBannerIsAnnouncedAndThenShown) {
  Create([](MediationSettings& settings) { settings.ShowAfterLoad = true; });
  std::vector<bool> activeWhenRaised;
  // Samples the view while the signal is being raised. The single `false` proves that listeners
  // hear of the loaded banner before it is activated; the `true` in `Activations` follows
  // afterwards.
  onSignal = [&] { activeWhenRaised.push_back(Banner().IsActive()); };
  Banner().OnLoaded().Invoke(Banner());
  EXPECT_THAT(raised, ElementsAre("BannerAdLoaded"));
  EXPECT_THAT(activeWhenRaised, ElementsAre(false));
  EXPECT_THAT(Banner().Activations, ElementsAre(true));
}

TEST_F(CASNetworkTest, WithoutShowAfterLoadTheBannerShowsOnlyWhenAskedTo) {
  auto& network = Create();
  Banner().OnLoaded().Invoke(Banner());
  EXPECT_THAT(raised, ElementsAre("BannerAdLoaded"));
  // Loading alone must not touch the view: the later list holds only the explicit show and hide.
  EXPECT_THAT(Banner().Activations, IsEmpty());
  Banner().Ready = true;
  EXPECT_TRUE(network.BannerAdIsReady());
  network.ShowBannerAd();
  network.HideBannerAd();
  EXPECT_THAT(Banner().Activations, ElementsAre(true, false));
}

// One row of the table: how to raise a notification, and the signals and debug lines it must lead
// to.
struct NotificationCase {
  const char* Name;
  // Receives the fixture as a plain `CASNetworkTest&`. A test body is a derived class and could
  // not reach protected members through such a reference, which is why the accessors above are
  // public.
  std::function<void(CASNetworkTest&)> Raise;
  std::vector<std::string> Signals;
  // With Debug set; nothing is written without it.
  std::vector<std::string> Lines;
};

TEST_F(CASNetworkTest, EverySdkNotificationBecomesItsSignalAndOnlyDebugTellsTheDetails) {
  // The rows capture this by reference, so it has to stay alive as long as the table is in use.
  const AdError noFill{AdErrorCode::NoFill, "No fill"};
  const std::vector<NotificationCase> cases = {
      {"banner failed",
       [&](auto& t) { t.Banner().OnFailed().Invoke(t.Banner(), noFill); },
       {"BannerAdError"},
       {"Banner failed to load an Ad 'BannerView(Banner, TopCenter)' with error 'No fill'"}},
      {"banner clicked", [](auto& t) { t.Banner().OnClicked().Invoke(t.Banner()); }, {}, {"Banner Ad was clicked"}},
      {"interstitial loaded", [](auto& t) { t.Interstitial().OnLoaded.Invoke(); }, {"InterstitialAdLoaded"}, {}},
      {"interstitial load failed",
       [&](auto& t) { t.Interstitial().OnFailedToLoad.Invoke(noFill); },
       {"InterstitialAdError"},
       {"Interstitial failed to load an Ad with error 'No fill'"}},
      {"interstitial shown", [](auto& t) { t.Interstitial().OnShown.Invoke(); }, {"InterstitialAdOpened"}, {}},
      {"interstitial show failed",
       [](auto& t) { t.Interstitial().OnFailedToShow.Invoke("Busy"); },
       {"InterstitialAdError"},
       {"Interstitial Ad failed to open full screen content 'Busy'"}},
      {"interstitial clicked",
       [](auto& t) { t.Interstitial().OnClicked.Invoke(); },
       {},
       {"Interstitial Ad was clicked"}},
      {"interstitial closed", [](auto& t) { t.Interstitial().OnClosed.Invoke(); }, {"InterstitialAdClosed"}, {}},
      {"rewarded completed", [](auto& t) { t.Rewarded().OnCompleted.Invoke(); }, {"RewardedAdCompleted"}, {}},
      {"rewarded loaded", [](auto& t) { t.Rewarded().OnLoaded.Invoke(); }, {"RewardedAdLoaded"}, {}},
      {"rewarded load failed",
       [&](auto& t) { t.Rewarded().OnFailedToLoad.Invoke(noFill); },
       {"RewardedAdError"},
       {"Rewarded failed to load an Ad with error 'No fill'"}},
      {"rewarded shown", [](auto& t) { t.Rewarded().OnShown.Invoke(); }, {"RewardedAdOpened"}, {}},
      {"rewarded show failed",
       [](auto& t) { t.Rewarded().OnFailedToShow.Invoke("Busy"); },
       {"RewardedAdError"},
       {"Rewarded Ad failed to open full screen content 'Busy'"}},
      {"rewarded clicked", [](auto& t) { t.Rewarded().OnClicked.Invoke(); }, {}, {"Rewarded Ad was clicked"}},
      {"rewarded closed", [](auto& t) { t.Rewarded().OnClosed.Invoke(); }, {"RewardedAdClosed"}, {}},
  };
  // Runs the whole table twice. The signals must be the same in both passes, while the expected
  // lines shrink to nothing when debug is off.
  for (const bool debug : {true, false}) {
    Create([debug](MediationSettings& settings) { settings.Debug = debug; });
    for (const auto& test : cases) {
      raised.clear();
      Captured().Clear();
      std::vector<std::string> seen;
      // Notes whether anything was already logged when the signal arrived. The capture was cleared
      // just before, so an empty one means the signal preceded its debug line. A click raises no
      // signal and leaves `seen` empty.
      onSignal = [&] { seen.push_back(Captured().Lines().empty() ? "signal first" : "line first"); };
      test.Raise(*this);
      EXPECT_EQ(raised, test.Signals) << test.Name;
      EXPECT_EQ(Captured().Lines(), debug ? test.Lines : std::vector<std::string>{}) << test.Name << " debug " << debug;
      for (const auto& order : seen) EXPECT_EQ(order, "signal first") << test.Name;
    }
  }
}

TEST_F(CASNetworkTest, AnImpressionIsOneRevenueRecordWithThePlacementOfItsFormatsLatestShow) {
  auto& network = Create([](MediationSettings& settings) { settings.Currency = "EUR"; });
  // Both shows come before either impression. If the network kept one placement for all formats,
  // the rewarded record would wrongly carry the interstitial's.
  network.ShowRewardedAd("DoubleBalance_Rewarded");
  network.ShowInterstitialAd("InterEveryMin_Interstitial");
  EXPECT_THAT(Manager().Shows, ElementsAre(AdFormat::Rewarded, AdFormat::Interstitial));
  Rewarded().OnImpression.Invoke(Paid(AdFormat::Rewarded));
  Interstitial().OnImpression.Invoke(Paid(AdFormat::Interstitial));
  // No placement was ever passed for the banner, so its record falls back to the format's name,
  // "Banner".
  Banner().OnImpression().Invoke(Banner(), Paid(AdFormat::Banner));
  ASSERT_EQ(revenue.size(), 3u);
  // Compares the full text, which fixes the order of the fields, the key names such as "CPM" and
  // "LTV", and enum values written as names. "Platform" is the mediation network and "Currency"
  // comes from the settings; neither is part of the SDK's impression.
  EXPECT_EQ(Extensions::JsonExtensions::ToJson(revenue[0]),
            R"({"Platform":"CAS","Network":"UnityAds","Revenue":0.0125,"Currency":"EUR","AdType":"Rewarded",)"
            R"("Placement":"DoubleBalance_Rewarded","CPM":12.5,"LTV":0.5,"AdUnitId":"unit-7",)"
            R"("CreativeId":"creative-3","PriceAccuracy":"Bid","ImpressionDepth":4})");
  EXPECT_EQ(revenue[1].Placement, "InterEveryMin_Interstitial");
  EXPECT_EQ(revenue[2].AdType, "Banner");
  EXPECT_EQ(revenue[2].Placement, "Banner");
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(CASNetworkTest, AnAppReturnImpressionIsReportedWithAnUnknownPlacementAndTheEnumError) {
  Create();
  // App-return ads are reported through an event of the manager itself, not through one of the
  // three formats. With no placement for this format, the network logs the enum error, puts in
  // "unknown" and still sends the record.
  Manager().OnAppReturnAdImpression().Invoke(Paid(AdFormat::AppOpen));
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].AdType, "AppOpen");
  EXPECT_EQ(revenue[0].Placement, "unknown");
  EXPECT_EQ(revenue[0].Revenue, 0.0125) << "the record is complete all the same";
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("Unknown type 'AppOpen' in enum 'AdType'"));
}

TEST_F(CASNetworkTest, ReadinessAndShowsGoToTheManagerAndDestroyLetsGoOfEveryHandler) {
  auto& network = Create([](MediationSettings& settings) { settings.Debug = true; });
  // This line appears because Debug is set.
  EXPECT_THAT(Captured().Lines(), ElementsAre("CAS Network successfully initialized"));
  EXPECT_FALSE(network.InterstitialAdIsReady() || network.RewardedAdIsReady());
  Manager().Ready[AdFormat::Rewarded] = true;
  EXPECT_TRUE(network.RewardedAdIsReady());
  EXPECT_FALSE(network.InterstitialAdIsReady());
  // The sum of four sources: 7 for the interstitial (loaded, load failed, shown, show failed,
  // clicked, closed, impression), 8 for rewarded, which adds completed, 4 for the banner (loaded,
  // failed, clicked, impression) and 1 for app return. Handling another notification changes this
  // number.
  EXPECT_EQ(Manager().HandlerCount(), 20u);
  network.Destroy();
  EXPECT_EQ(Manager().HandlerCount(), 0u);
  // Raised after `Destroy` to show the effect as well as the count: the notification finds no
  // handler and no signal reaches the bus.
  Rewarded().OnCompleted.Invoke();
  EXPECT_THAT(raised, IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
