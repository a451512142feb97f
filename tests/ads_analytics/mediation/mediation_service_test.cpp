/*
 * Drives the mediation service from both ends: a test asks it for ads through its public calls,
 * then plays the ad SDK or raises signals on the event bus, and reads the outcome from callbacks,
 * log lines and stored counters. Settings have to be written before `Start`, which brings the
 * service up with them. The first tests follow a show through its callbacks, the later ones follow
 * a paid impression from the bus to its counter in the player prefs and to the count signal. The
 * last one covers tear-down without a start.
 */
#include "ads_analytics/mediation/mediation_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "tests/ads_analytics/mediation/mediation_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::LogChannel;
using Engine::PlayerPrefs;
using Platform::Ads::AdFormat;
using Services::Mediation::AdRevenueData;
using Services::Mediation::AdsEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kCasDebug = R"({"Debug": true, "MediationNetwork": "CAS"})";

// Runs one service per test and gathers callback runs in one list, so a single comparison checks
// which callbacks ran, how often and in what order.
class MediationServiceTest : public MediationFixture {
 protected:
  // Callbacks that note their runs in `calls`.
  Engine::Action<> Note(std::string name) {
    // The lambda owns its copy of the name but only points at the fixture, so the action must not
    // run once the test object is gone.
    return Engine::Action<>{[this, name] { calls.push_back(name); }};
  }
  // Lines of the debug channel that the service wrote about ads.
  std::vector<std::string> AdLines() {
    std::vector<std::string> lines;
    for (auto& line : Captured().Lines(LogChannel::Info)) {
      // The space before "Ad" leaves out words that merely contain those letters, and the second
      // condition is there for "The user has not earned the reward", which has no " Ad" in it.
      if (line.find(" Ad") != std::string::npos || line.find("reward") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  std::vector<std::string> calls;
};

TEST_F(MediationServiceTest, ARewardedAdCompletedThenClosedRunsTheCompletedCallbackOnlyAndOnce) {
  WriteSettings(kCasDebug);
  auto& mediation = Start();
  // Without this the show would end in the "not ready" error line and never reach the scripted
  // manager.
  Sdk().Manager().Ready[AdFormat::Rewarded] = true;
  mediation.ShowRewardedAd(Note("completed"), Note("closed"), "DoubleBalance");
  EXPECT_THAT(Sdk().Manager().Shows, ElementsAre(AdFormat::Rewarded));
  Sdk().Manager().Rewarded().OnShown.Invoke();
  Sdk().Manager().Rewarded().OnCompleted.Invoke();
  // Closing after completion still writes its log line but must not run the "closed" callback: the
  // two callbacks exclude each other within one show.
  Sdk().Manager().Rewarded().OnClosed.Invoke();
  EXPECT_THAT(calls, ElementsAre("completed"));
  EXPECT_THAT(AdLines(), ElementsAre("Show rewarded Ad, source 'DoubleBalance_Rewarded'", "Rewarded Ad opened",
                                     "Rewarded Ad completed", "Rewarded Ad closed"));
}

TEST_F(MediationServiceTest, ARewardedAdClosedEarlyRunsTheClosedCallbackOnly) {
  WriteSettings(kCasDebug);
  auto& mediation = Start();
  Sdk().Manager().Ready[AdFormat::Rewarded] = true;
  mediation.ShowRewardedAd(Note("completed"), Note("closed"), "DoubleBalance");
  // No completion came before this, so the service takes the ad as abandoned: it writes the "not
  // earned" line first, then the closed line, and runs only the second callback.
  Sdk().Manager().Rewarded().OnClosed.Invoke();
  EXPECT_THAT(calls, ElementsAre("closed"));
  EXPECT_THAT(AdLines(), ElementsAre("Show rewarded Ad, source 'DoubleBalance_Rewarded'",
                                     "The user has not earned the reward", "Rewarded Ad closed"));
}

TEST_F(MediationServiceTest, AShowWhileNotReadyIsOneErrorLineAndTouchesNeitherCallbacksNorTheNetwork) {
  WriteSettings(kCasDebug);
  auto& mediation = Start();
  Sdk().Manager().Ready[AdFormat::Rewarded] = true;
  mediation.ShowRewardedAd(Note("first completed"), Note("first closed"), "DoubleBalance");
  // Completes the first show but leaves it unclosed, so the refused shows below meet a service
  // that still holds a reward and a pair of callbacks.
  Sdk().Manager().Rewarded().OnCompleted.Invoke();
  Sdk().Manager().Ready[AdFormat::Rewarded] = false;
  // Drops the lines of the first show and its completion, leaving the capture to the three refused
  // shows.
  Captured().Clear();

  mediation.ShowRewardedAd(Note("second completed"), Note("second closed"), "DoubleBalance");
  mediation.ShowInterstitialAd(Note("interstitial closed"), "InterEveryMin");
  mediation.ShowBannerAd();
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre(HasSubstr("Rewarded Ad are not ready"), HasSubstr("Interstitial Ad are not ready"),
                          HasSubstr("Banner Ad are not ready")));
  EXPECT_THAT(Sdk().Manager().Shows, ElementsAre(AdFormat::Rewarded)) << "only the first show reached the network";
  // An empty list means the banner view was neither shown nor hidden, so the refused banner show
  // stopped inside the service.
  EXPECT_TRUE(Sdk().Manager().Views.begin()->second->Activations.empty());

  // The earlier show's reward still stands and its callbacks are still the ones kept.
  Sdk().Manager().Rewarded().OnClosed.Invoke();
  // The close above adds nothing, because the reward was already earned. This second completion
  // runs the kept callback again, which gives two "first completed" entries: one from before the
  // refused shows and one from here. Had a refused show replaced the callbacks, "second completed"
  // would appear instead.
  Sdk().Manager().Rewarded().OnCompleted.Invoke();
  EXPECT_THAT(calls, ElementsAre("first completed", "first completed"));
}

TEST_F(MediationServiceTest, TheNetworksEventsBecomeTheServicesEventsAndItsErrorLines) {
  WriteSettings(kCasDebug);
  auto& mediation = Start();
  std::vector<std::string> raised;
  mediation.OnBannerAdLoaded().Subscribe(Engine::Action<>{[&] { raised.push_back("banner"); }});
  mediation.OnInterstitialAdLoaded().Subscribe(Engine::Action<bool>{
      [&](bool loaded) { raised.push_back(loaded ? "interstitial true" : "interstitial false"); }});
  mediation.OnRewardedAdLoaded().Subscribe(
      Engine::Action<bool>{[&](bool loaded) { raised.push_back(loaded ? "rewarded true" : "rewarded false"); }});
  // Signals go straight onto the bus, with no SDK involved. The nine events give five raised
  // entries, five info lines and four error lines. `None` has no case of its own in the service
  // and ends as the enum error, which is why it closes the list.
  for (const auto event : {AdsEvent::BannerAdLoaded, AdsEvent::BannerAdError, AdsEvent::InterstitialAdLoaded,
                           AdsEvent::InterstitialAdOpened, AdsEvent::InterstitialAdError, AdsEvent::RewardedAdLoaded,
                           AdsEvent::RewardedAdOpened, AdsEvent::RewardedAdError, AdsEvent::None}) {
    Bus().Invoke(event);
  }
  EXPECT_THAT(raised,
              ElementsAre("banner", "interstitial true", "interstitial false", "rewarded true", "rewarded false"));
  EXPECT_THAT(AdLines(), ElementsAre("Banner Ad loaded", "Interstitial Ad loaded", "Interstitial Ad opened",
                                     "Rewarded Ad loaded", "Rewarded Ad opened"));
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre("Banner Ad error, enable 'Debug'", "Interstitial Ad error, enable 'Debug'",
                          "Rewarded Ad error, enable 'Debug'", "Unknown type 'None' in enum 'AdsEvent'"));
}

TEST_F(MediationServiceTest, AnInterstitialsClosedCallbackStaysUntilTheNextShowReplacesIt) {
  WriteSettings(kCasDebug);
  auto& mediation = Start();
  Sdk().Manager().Ready[AdFormat::Interstitial] = true;
  mediation.ShowInterstitialAd(Note("first"), "InterEveryMin");
  Sdk().Manager().Interstitial().OnClosed.Invoke();
  // A second close without a new show runs the same callback again, so the service does not drop
  // it after use.
  Sdk().Manager().Interstitial().OnClosed.Invoke();
  // An empty action is a valid argument and still replaces the stored one: the close that follows
  // runs nothing, and `calls` stays at two entries.
  mediation.ShowInterstitialAd({}, "InterEveryMin");
  Sdk().Manager().Interstitial().OnClosed.Invoke();
  EXPECT_THAT(calls, ElementsAre("first", "first"));
  EXPECT_TRUE(Captured().Contains("Show interstitial Ad, source 'InterEveryMin_Interstitial'"));
}

TEST_F(MediationServiceTest, TheBannerShowsOnlyWhenLoadedAndHidesWhatever) {
  WriteSettings(R"({"Debug": true, "MediationNetwork": "CAS", "BannerType": "ThinBanner"})");
  auto& mediation = Start();
  // `at` throws if no view of this size exists, so the line also checks that the "BannerType"
  // setting reached the SDK.
  auto& banner = *Sdk().Manager().Views.at(Platform::Ads::BannerSize::ThinBanner);
  // Hiding is asked for while the view is not ready and must still get through, as the leading
  // `false` in `Activations` shows. Only showing depends on readiness.
  mediation.HideBannerAd();
  banner.Ready = true;
  EXPECT_TRUE(mediation.BannerAdIsReady());
  mediation.ShowBannerAd();
  EXPECT_THAT(banner.Activations, ElementsAre(false, true));
  EXPECT_THAT(AdLines(), ElementsAre("Hide banner Ad", "Show banner Ad"));
}

TEST_F(MediationServiceTest, OnTheTestNetworkARewardedShowHasCompletedBeforeItReturns) {
  // With no "MediationNetwork" in the asset the service falls back to the test network, so the ad
  // SDK stays untouched.
  WriteSettings(R"({"Debug": true})");
  auto& mediation = Start();
  mediation.ShowRewardedAd(Note("completed"), Note("closed"), "DoubleBalance");
  // The completion arrives while `ShowRewardedAd` is still running. The service therefore has to
  // keep the callbacks before it hands the show to the network, or there would be nothing to run.
  EXPECT_THAT(calls, ElementsAre("completed"));
  EXPECT_THAT(Captured().Lines(), ElementsAre("Show rewarded Ad, source 'DoubleBalance_Rewarded'",
                                              "Show fake rewarded Ad", "Rewarded Ad completed"));
  EXPECT_TRUE(Sdk().Manager().Views.empty()) << "the ad SDK is not used";
}

// Fills in the ad type alone, because that text decides which counter an impression belongs to.
AdRevenueData Impression(std::string adType) {
  AdRevenueData data;
  data.AdType = std::move(adType);
  return data;
}

// `Before` and `After` need three entries each, in the order banner, interstitial, rewarded: the
// test indexes `Before` without a bounds check and compares `After` as a whole.
struct CountCase {
  const char* Settings;
  const char* AdType;
  // The stored counts banner, interstitial, rewarded before and after one impression.
  std::vector<int> Before;
  std::vector<int> After;
  // Count signals expected from the impression, empty when it is not counted.
  std::vector<std::string> Signals;
};

class ImpressionCountTest : public MediationFixture, public ::testing::WithParamInterface<CountCase> {
 protected:
  // Reads the keys under the "Ads" prefix, so the settings of each case must set "PrefsKey" to
  // "Ads".
  static std::vector<int> Stored() {
    return {PlayerPrefs::GetInt("Ads_bannerAdCount"), PlayerPrefs::GetInt("Ads_interstitialAdCount"),
            PlayerPrefs::GetInt("Ads_rewardedAdCount")};
  }
};

TEST_P(ImpressionCountTest, EachPaidImpressionOfASentFormatIsCountedStoredAndRaised) {
  const auto& test = GetParam();
  WriteSettings(test.Settings);
  StartApplication();
  // The service reads its counters when it starts, so the earlier counts have to be in the prefs
  // before `Start`.
  PlayerPrefs::SetInt("Ads_bannerAdCount", test.Before[0]);
  PlayerPrefs::SetInt("Ads_interstitialAdCount", test.Before[1]);
  PlayerPrefs::SetInt("Ads_rewardedAdCount", test.Before[2]);
  Start();
  Bus().Invoke(Impression(test.AdType));
  EXPECT_EQ(Stored(), test.After);
  std::vector<std::string> counts;
  for (const auto& signal : Signals()) {
    // The impression itself is recorded as a signal too. Leaving it out keeps the comparison to
    // the counts the service raised in answer.
    if (!signal.starts_with("AdRevenueData")) counts.push_back(signal);
  }
  EXPECT_EQ(counts, test.Signals);
}

constexpr const char* kAllSent =
    R"({"PrefsKey": "Ads", "SendBannerAdCount": true, "SendInterstitialAdCount": true, "SendRewardedAdCount": true})";
// Upper limit of a stored count; one more would overflow a 32-bit integer.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// In the first case a stored 4 becomes 5, and the signal carries the new value, not the old one.
// At the limit the signal is still raised, with the unchanged count. The last case shows that ad
// types are matched with regard to case: "rewarded" moves no counter.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImpressionCountTest,
    ::testing::Values(
        CountCase{kAllSent, "Interstitial", {0, 4, 0}, {0, 5, 0}, {R"(InterstitialAdData {"Count":5})"}},
        CountCase{kAllSent, "Rewarded", {1, 2, 3}, {1, 2, 4}, {R"(RewardedAdData {"Count":4})"}},
        CountCase{kAllSent, "Banner", {9, 0, 0}, {10, 0, 0}, {R"(BannerAdData {"Count":10})"}},
        // A count at the largest value stays there instead of turning negative.
        CountCase{kAllSent, "Rewarded", {0, 0, kMax}, {0, 0, kMax}, {R"(RewardedAdData {"Count":2147483647})"}},
        // A format whose count is not sent is not counted at all.
        CountCase{R"({"PrefsKey": "Ads", "SendBannerAdCount": true})", "Interstitial", {0, 4, 0}, {0, 4, 0}, {}},
        CountCase{kAllSent, "AppOpen", {1, 1, 1}, {1, 1, 1}, {}},
        CountCase{kAllSent, "rewarded", {1, 1, 1}, {1, 1, 1}, {}}));

TEST_F(MediationServiceTest, AnImpressionOfAnUncountedFormatIsTheEnumErrorLine) {
  WriteSettings(kAllSent);
  Start();
  // Each such impression writes its own line, so two of them give two errors in the order they
  // came.
  Bus().Invoke(Impression("AppOpen"));
  Bus().Invoke(Impression("Native"));
  EXPECT_THAT(Captured().Lines(LogChannel::Error), ElementsAre("Unknown type 'AppOpen' in enum 'MediationAdType'",
                                                               "Unknown type 'Native' in enum 'MediationAdType'"));
}

TEST_F(MediationServiceTest, CountsGoOnFromTheStoredValuesAfterARestart) {
  // No "PrefsKey" is given, so the counters are stored under the default prefix
  // "MediationSettings".
  WriteSettings(R"({"SendInterstitialAdCount": true, "SendRewardedAdCount": true})");
  Start();
  Bus().Invoke(Impression("Interstitial"));
  Bus().Invoke(Impression("Interstitial"));
  Bus().Invoke(Impression("Rewarded"));
  // Two interstitials and one rewarded ad are stored by now. The restarted service must read them
  // back, so the next interstitial is number 3 and not number 1.
  RestartAndStart();
  Bus().Invoke(Impression("Interstitial"));
  // The service hears the impression before the fixture does, and raises its count at once.
  EXPECT_THAT(Signals(), ElementsAre(R"(InterstitialAdData {"Count":3})", HasSubstr("AdRevenueData")));
  EXPECT_EQ(PlayerPrefs::GetInt("MediationSettings_interstitialAdCount"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("MediationSettings_rewardedAdCount"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MediationSettings_bannerAdCount"), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("MediationSettings_bannerAdCount")) << "every counter is read, so stored, at start";
}

TEST_F(MediationServiceTest, ACountWithoutAnalyticsListeningIsStillStored) {
  WriteSettings(R"({"SendBannerAdCount": true})");
  // Nothing listens for the count signals in this start, so raising one ends in the bus's error
  // line. The counter must be 1 regardless.
  Start(false);
  Captured().Clear();
  Bus().Invoke(Impression("Banner"));
  EXPECT_EQ(PlayerPrefs::GetInt("MediationSettings_bannerAdCount"), 1);
  EXPECT_THAT(Captured().Lines(LogChannel::Error), ElementsAre("No subscribers found for signal 'BannerAdData'"));
}

// A run may end before the set-up reaches this service's Init: it subscribed nothing, so
// its tear-down has nothing to take back.
TEST_F(MediationServiceTest, ARunThatEndsBeforeItsInitTearsDownWithoutAnErrorLine) {
  WriteSettings(kCasDebug);
  Container();
  Register<Services::Preferences::IPreferencesService>(std::make_shared<Services::Preferences::PreferencesService>());
  Register<Services::EventBus::IEventBusService>(std::make_shared<Services::EventBus::EventBusService>());
  // The service gets its dependencies injected, but its Init is not run, which leaves it half set
  // up.
  Register<Services::Mediation::IMediationService>(std::make_shared<Services::Mediation::MediationService>())
      ->Inject();
  // Tears the project down in that state. An attempt to take back subscriptions that were never
  // made would show up as an error line.
  EndProject();
  EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
