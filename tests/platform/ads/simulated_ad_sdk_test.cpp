/*
 * Drives the simulated ad SDK through its manager and banner interfaces and checks what a game
 * would notice: readiness, notifications, pauses, drawn texts and error lines. A typical test
 * installs the SDK with settings of its own, builds a manager and steps frames until a condition
 * or a clock time is reached. Results are read from the fixture's log, the recorded graphics and a
 * probe component that stands for the game. Tests that go through several cases stop the
 * application and clear what was recorded between them, because the fixture itself lasts for the
 * whole test.
 */
#include "platform/ads/simulated_ad_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/input/input.h"
#include "engine/os/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "platform/ads/ad_layout.h"
#include "tests/platform/ads/ad_sdk_fixture.h"

namespace Platform::Ads::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// What the game sees of its frames; it can act in its Update.
class GameProbe : public Engine::Component {
 public:
  int Updates = 0;
  int PointerDowns = 0;
  std::vector<bool> Pauses;
  // True only during Update; the log reads it to mark lines that arrive while the game's own code
  // is running.
  bool InStep = false;
  std::function<void()> OnUpdate;

 protected:
  void Update() override {
    InStep = true;
    ++Updates;
    if (Engine::Input::GetPrimaryPointerDown()) ++PointerDowns;
    if (OnUpdate) OnUpdate();
    InStep = false;
  }
  void OnApplicationPause(bool isPause) override { Pauses.push_back(isPause); }
};

class SimulatedAdSdkTest : public AdSdkFixture {
 protected:
  GameProbe& Probe() {
    // The probe is made on first use, which has to come after Install since it lives in the
    // application's scene. Only a bare pointer is kept, so a test uses the probe within one
    // application.
    if (_probe == nullptr) {
      _probe = Engine::GameObject::Create("Game")->AddComponent<GameProbe>();
      Log().InsideComponentStep = [this] { return _probe->InStep; };
    }
    return *_probe;
  }

  void AdvanceTo(double seconds) {
    // The limit counts from now and the target from the clock's start, so one second more than the
    // target is enough from any starting time.
    RunUntil([seconds] { return Engine::Time::GetRealtimeSinceStartup() >= seconds; }, seconds + 1);
  }
  bool Logged(const std::string& line) const {
    const auto& lines = const_cast<SimulatedAdSdkTest*>(this)->Log().Lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool RunUntilLogged(const std::string& line, double seconds = 60) {
    return RunUntil([this, line] { return Logged(line); }, seconds);
  }
  // The lines of one format; without its loads, the lines of its shows.
  std::vector<std::string> LinesOf(const std::string& format) {
    std::vector<std::string> lines;
    for (const auto& line : Log().Lines) {
      if (line.starts_with(format)) lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> ShowLines(const std::string& format) {
    auto lines = LinesOf(format);
    // A failed load ends with its error code, not with Loaded, so it stays in the list; so would a
    // Loaded line marked as inside a component step.
    std::erase_if(lines, [](const std::string& line) { return line.ends_with("Loaded"); });
    return lines;
  }
  // Shows a loaded ad of the format and runs the frame that puts it on the screen.
  void ShowLoaded(IMediationManager& manager, AdFormat format) {
    // A failed ASSERT leaves only this helper; the test that called it goes on to its next line.
    ASSERT_TRUE(RunUntil([&] { return manager.IsReadyAd(format); }));
    manager.ShowAd(format);
    Frame();
    ASSERT_NE(Sdk().GetShownAd(), nullptr);
  }

 private:
  GameProbe* _probe = nullptr;
};

TEST_F(SimulatedAdSdkTest, EachFormatLoadsAfterItsOwnDelay) {
  Install(R"({"FailRate": 0, "BannerLoadSeconds": 0.5, "InterstitialLoadSeconds": 1, "RewardedLoadSeconds": 2})");
  auto manager = BuildManager();
  IBannerView& banner = manager->GetAdView(BannerSize::Banner);
  EXPECT_EQ(&manager->GetAdView(BannerSize::Banner), &banner);
  Log().Listen(banner);
  const struct {
    double At;
    bool Banner;
    bool Interstitial;
    bool Rewarded;
  } moments[] = {{0.45, false, false, false}, {0.55, true, false, false}, {0.95, true, false, false},
                 {1.05, true, true, false},   {1.95, true, true, false},  {2.05, true, true, true}};
  // Each delay is bracketed by 0.05 s on both sides, three frames at 60 a second, so a load that
  // is early or late by more than that shows up. The clock is not reset in between: 0.55 follows
  // 0.45 in the same run.
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.At);
    AdvanceTo(moment.At);
    EXPECT_EQ(banner.IsReady(), moment.Banner);
    EXPECT_EQ(manager->IsReadyAd(AdFormat::Interstitial), moment.Interstitial);
    EXPECT_EQ(manager->IsReadyAd(AdFormat::Rewarded), moment.Rewarded);
  }
  EXPECT_FALSE(manager->IsReadyAd(AdFormat::AppOpen));
  EXPECT_THAT(Log().Lines, ElementsAre("Banner Loaded", "Interstitial Loaded", "Rewarded Loaded"));
}

TEST_F(SimulatedAdSdkTest, FailedLoadsAreReportedAndTriedAgainLaterAndLater) {
  Install(R"({"FailRate": 1, "InterstitialLoadSeconds": 1, "RewardedLoadSeconds": 100,
              "RetrySeconds": 2, "MaxRetrySeconds": 5})");
  auto manager = BuildManager();
  std::vector<double> failedAt;
  manager->Interstitial().OnFailedToLoad.Subscribe(Engine::Action<const AdError&>(
      [&](const AdError&) { failedAt.push_back(Engine::Time::GetRealtimeSinceStartup()); }));
  AdvanceTo(16);
  // A load takes 1 s and the wait after a failure doubles from 2 s up to the cap of 5 s. It fails
  // at 1, waits 2 and fails at 4, waits 4 and fails at 9, then waits 5 instead of 8 and fails at
  // 15. The next failure would be at 21, past the 16 s that were run.
  const std::vector<double> expected{1, 4, 9, 15};
  ASSERT_EQ(failedAt.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(failedAt[i], expected[i], 1.0 / 60 + 1e-9) << i;
  EXPECT_FALSE(manager->IsReadyAd(AdFormat::Interstitial));
}

TEST_F(SimulatedAdSdkTest, TheSameSeedLoadsAndFailsTheSameWay) {
  const auto run = [this](int seed) {
    // The seed is set before Install so that the SDK's random draws all come after it.
    Engine::Random::InitState(seed);
    Install(R"({"FailRate": 0.5, "InterstitialLoadSeconds": 0.2, "RewardedLoadSeconds": 0.3,
                "RetrySeconds": 0.1, "MaxRetrySeconds": 0.1, "InterstitialCountdownSeconds": 0,
                "RewardedCountdownSeconds": 0, "AutoClose": true})");
    auto manager = BuildManager();
    for (int show = 0; show < 10; ++show) {
      for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        RunUntil([&] { return manager->IsReadyAd(format); });
        manager->ShowAd(format);
        Frame();
        Frame();
      }
    }
    // The lines are copied out and the shared log emptied, otherwise the second run would also
    // contain the first one's lines and could not equal it.
    auto lines = Log().Lines;
    Log().Lines.clear();
    StopApplication();
    return lines;
  };
  const auto first = run(11);
  EXPECT_THAT(first, Contains(HasSubstr("FailedToLoad")));
  EXPECT_THAT(first, Contains("Rewarded Completed"));
  EXPECT_EQ(run(11), first);
  // A different seed has to change the outcome; the equality above would also hold for an SDK that
  // drew nothing at random.
  EXPECT_NE(run(12), first);
}

// A normal run of the game is one without the mediation's error line for a failed load;
// tests and players who want failures ask for them (FailRate).
TEST_F(SimulatedAdSdkTest, TheShippedSettingsFailNoLoad) {
  std::ifstream file(std::filesystem::path(KIVO_SOURCE_DIR) / "resources/Platform/AdSdkSettings.json");
  std::stringstream shipped;
  shipped << file.rdbuf();
  Engine::Random::InitState(1);
  // AutoClose comes from the options, so nobody has to tap the ads away and the shipped text stays
  // as it is.
  Install(shipped.str(), {.AutoClose = true});
  auto manager = BuildManager();
  for (int show = 0; show < 30; ++show) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      ASSERT_TRUE(RunUntil([&] { return manager->IsReadyAd(format); })) << show;
      manager->ShowAd(format);
      Frame();
      Frame();
    }
  }
  EXPECT_THAT(Log().Lines, Not(Contains(HasSubstr("FailedToLoad"))));
}

TEST_F(SimulatedAdSdkTest, AShownAdPausesTheGameAndHoldsItStillUntilItClosesThenTheNextAdLoads) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 1, "InterstitialCountdownSeconds": 3})");
  auto manager = BuildManager();
  GameProbe& probe = Probe();
  ShowLoaded(*manager, AdFormat::Interstitial);
  EXPECT_EQ(probe.Pauses, std::vector<bool>{true});
  EXPECT_FALSE(manager->IsReadyAd(AdFormat::Interstitial));
  const int updates = probe.Updates;
  const float gameTime = Engine::Time::GetTime();

  // Before the countdown ends there is no close button: a tap there is a click on the ad.
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 1);
  Tap(CloseButton());
  ASSERT_NE(Sdk().GetShownAd(), nullptr);
  // With the 1 s before and the two frames of the tap this is about 3.5 s after the show, past the
  // 3 s countdown, yet the ad stays up because AutoClose is not set.
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 2.5);
  EXPECT_EQ(probe.Updates, updates);
  EXPECT_EQ(Engine::Time::GetTime(), gameTime);
  EXPECT_EQ(probe.Pauses, std::vector<bool>{true});

  Tap(CloseButton());
  EXPECT_EQ(Sdk().GetShownAd(), nullptr);
  EXPECT_EQ(probe.Pauses, (std::vector<bool>{true, false}));
  EXPECT_GT(probe.Updates, updates);
  EXPECT_EQ(probe.PointerDowns, 0) << "the tap that closed the ad is not the game's";
  EXPECT_THAT(ShowLines("Interstitial"), ElementsAre("Interstitial Shown", "Interstitial Impression",
                                                     "Interstitial Clicked", "Interstitial Closed"));

  const double closedAt = Engine::Time::GetRealtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return manager->IsReadyAd(AdFormat::Interstitial); }));
  // closedAt is read after both frames of the tap, so the 1 s reload may look up to that much
  // shorter; two frames of slack cover it.
  EXPECT_NEAR(Engine::Time::GetRealtimeSinceStartup() - closedAt, 1.0, 2.0 / 60);
  EXPECT_THAT(Log().Lines, Not(Contains(HasSubstr("inside a component step"))));
}

TEST_F(SimulatedAdSdkTest, ARewardedAdCompletesOnlyWhenWatchedToTheEnd) {
  // TapAfter counts from the frame that put the ad up. Against a countdown of 4 s, 4.5 is past the
  // end and earns the reward, while 1.0 and 3.9 close the ad without the Completed line. Unlike an
  // interstitial, a rewarded ad can be closed early.
  const struct {
    const char* Name;
    double TapAfter;
    std::vector<std::string> Lines;
  } cases[] = {
      {"watched to the end", 4.5, {"Rewarded Shown", "Rewarded Impression", "Rewarded Completed", "Rewarded Closed"}},
      {"skipped", 1.0, {"Rewarded Shown", "Rewarded Impression", "Rewarded Closed"}},
      {"skipped just before the end", 3.9, {"Rewarded Shown", "Rewarded Impression", "Rewarded Closed"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Install(R"({"FailRate": 0, "RewardedLoadSeconds": 0.5, "RewardedCountdownSeconds": 4})");
    auto manager = BuildManager();
    ShowLoaded(*manager, AdFormat::Rewarded);
    AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + test.TapAfter);
    Tap(CloseButton());
    EXPECT_EQ(Sdk().GetShownAd(), nullptr);
    EXPECT_EQ(ShowLines("Rewarded"), test.Lines);
    // The log belongs to the test, not to the application, so the next case would otherwise
    // compare this one's lines too.
    Log().Lines.clear();
    StopApplication();
  }
}

TEST_F(SimulatedAdSdkTest, WithAutoCloseAFullScreenAdClosesByItselfWhenItsCountdownEnds) {
  // Either source is enough by itself: the first case leaves AutoClose out of the settings and the
  // second leaves it out of the options.
  const struct {
    const char* Name;
    const char* Settings;
    SimulatedAdSdkOptions Options;
  } cases[] = {
      {"asked by the installer",
       R"({"FailRate": 0, "RewardedLoadSeconds": 0.5, "RewardedCountdownSeconds": 2})",
       {.AutoClose = true}},
      {"asked by the settings",
       R"({"FailRate": 0, "RewardedLoadSeconds": 0.5, "RewardedCountdownSeconds": 2, "AutoClose": true})",
       {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Install(test.Settings, test.Options);
    auto manager = BuildManager();
    ShowLoaded(*manager, AdFormat::Rewarded);
    const double shownAt = Engine::Time::GetRealtimeSinceStartup();
    ASSERT_TRUE(RunUntilLogged("Rewarded Closed", 5));
    EXPECT_NEAR(Engine::Time::GetRealtimeSinceStartup() - shownAt, 2.0, 2.0 / 60);
    EXPECT_EQ(ShowLines("Rewarded"), (std::vector<std::string>{"Rewarded Shown", "Rewarded Impression",
                                                               "Rewarded Completed", "Rewarded Closed"}));
    Log().Lines.clear();
    StopApplication();
  }
}

TEST_F(SimulatedAdSdkTest, NotificationsArriveBetweenFramesNeverInsideTheCallThatCausedThem) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 0.5, "InterstitialCountdownSeconds": 1, "AutoClose": true})");
  auto manager = BuildManager();
  GameProbe& probe = Probe();
  bool shown = false;
  probe.OnUpdate = [&] {
    // The flag keeps this to a single step: after the ad closes another one loads, and it would be
    // shown in turn.
    if (shown || !manager->IsReadyAd(AdFormat::Interstitial)) return;
    shown = true;
    const auto before = Log().Lines;
    manager->ShowAd(AdFormat::Interstitial);
    // The first call uses up the ready ad, so the second is refused. Both answers wait until the
    // step is over.
    manager->ShowAd(AdFormat::Interstitial);
    EXPECT_EQ(Log().Lines, before) << "nothing is heard inside the show";
    EXPECT_EQ(probe.Pauses, std::vector<bool>{}) << "the game is paused between frames, not inside its step";
  };
  ASSERT_TRUE(RunUntilLogged("Interstitial Closed", 5));
  EXPECT_THAT(Log().Lines, ElementsAre("Interstitial Loaded", "Interstitial FailedToShow Ad are not ready",
                                       "Interstitial Shown", "Interstitial Impression", "Interstitial Closed"));
}

TEST_F(SimulatedAdSdkTest, AShowIsRefusedWhenTheAdIsNotReadyOrAnotherFullScreenAdIsUp) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 0.5, "RewardedLoadSeconds": 0.5})");
  auto manager = BuildManager();
  manager->ShowAd(AdFormat::Rewarded);
  Frame();
  EXPECT_EQ(Sdk().GetShownAd(), nullptr);
  ShowLoaded(*manager, AdFormat::Interstitial);
  // Both formats take 0.5 s to load, so the rewarded ad is ready too and only the interstitial on
  // the screen stands in its way.
  ASSERT_TRUE(manager->IsReadyAd(AdFormat::Rewarded));
  manager->ShowAd(AdFormat::Rewarded);
  Frame();
  EXPECT_EQ(Sdk().GetShownAd()->Show.Format, AdFormat::Interstitial);
  EXPECT_TRUE(manager->IsReadyAd(AdFormat::Rewarded)) << "a refused show keeps its ad";
  EXPECT_THAT(ShowLines("Rewarded"), ElementsAre("Rewarded FailedToShow Ad are not ready",
                                                 "Rewarded FailedToShow Another full-screen ad is already showing"));
  // This call is for full-screen formats; a banner is shown through its view. The error line is
  // there at once, with no frame needed.
  manager->ShowAd(AdFormat::Banner);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("The ad SDK shows no Banner ads"));
}

TEST_F(SimulatedAdSdkTest, ImpressionsCarryPlausibleMetadataAndRunningTotals) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 0.1, "RewardedLoadSeconds": 0.1,
              "InterstitialCountdownSeconds": 0, "RewardedCountdownSeconds": 0, "AutoClose": true})");
  auto manager = BuildManager();
  std::vector<AdFormat> formats;
  for (int show = 0; show < 4; ++show) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      ShowLoaded(*manager, format);
      // The countdown is 0 and AutoClose is set, so one more frame closes the ad and the next show
      // is not refused.
      Frame();
      formats.push_back(format);
    }
  }
  const auto& impressions = Log().Impressions;
  ASSERT_EQ(impressions.size(), formats.size());
  double lifetime = 0;
  for (std::size_t i = 0; i < impressions.size(); ++i) {
    SCOPED_TRACE(i);
    const AdImpression& impression = impressions[i];
    EXPECT_EQ(impression.Format, formats[i]);
    // The ranges depend on the format: a rewarded ad is worth more than 4.9 and an interstitial
    // more than 1.9, both below 20.1. Cpm is the price of a thousand impressions, so 5.0 gives a
    // Revenue of 0.005.
    EXPECT_GT(impression.Cpm, impression.Format == AdFormat::Rewarded ? 4.9 : 1.9);
    EXPECT_LT(impression.Cpm, 20.1);
    EXPECT_DOUBLE_EQ(impression.Revenue, impression.Cpm / 1000);
    // The sum runs over both formats in order of arrival, so LifetimeRevenue and ImpressionDepth
    // are shown to be shared totals rather than one per format.
    lifetime += impression.Revenue;
    EXPECT_DOUBLE_EQ(impression.LifetimeRevenue, lifetime);
    EXPECT_EQ(impression.ImpressionDepth, static_cast<int>(i) + 1);
    EXPECT_THAT(impression.AdUnitId, HasSubstr(impression.Format == AdFormat::Rewarded ? "rewarded" : "interstitial"));
    EXPECT_FALSE(impression.CreativeId.empty());
  }
  EXPECT_NE(impressions[0].CreativeId, impressions[1].CreativeId);
}

TEST_F(SimulatedAdSdkTest, AnActiveBannerIsAStripAtItsPositionThatReportsEachAdItShows) {
  Install(R"({"FailRate": 0, "BannerLoadSeconds": 0.5, "BannerRefreshSeconds": 3})");
  auto manager = BuildManager();
  GameProbe& probe = Probe();
  IBannerView& banner = manager->GetAdView(BannerSize::AdaptiveBanner);
  banner.SetPosition(BannerPosition::BottomCenter);
  Log().Listen(banner);
  EXPECT_EQ(banner.ToString(), "BannerView(AdaptiveBanner, BottomCenter)");
  ASSERT_TRUE(RunUntil([&] { return banner.IsReady(); }));
  Frame();
  EXPECT_THAT(Graphics().Draws(), IsEmpty()) << "an inactive banner is not on the screen";
  // Being loaded is not being seen: the impression is reported only after SetActive.
  EXPECT_THAT(LinesOf("Banner"), ElementsAre("Banner Loaded"));

  banner.SetActive(true);
  Frame();
  const Engine::ScreenRect strip = BannerRect(BannerSize::AdaptiveBanner, BannerPosition::BottomCenter, kScreen);
  EXPECT_EQ(strip.Min, Engine::Vector2(0, 0));
  EXPECT_EQ(strip.Size.x, kScreen.x);
  ASSERT_EQ(Graphics().Quads().size(), 1u);
  EXPECT_EQ(Graphics().Quads()[0].Corners[0], strip.Min);
  EXPECT_EQ(Graphics().Quads()[0].Corners[2], strip.Max());
  EXPECT_THAT(DrawnTexts(), ElementsAre("Test Ad \xC2\xB7 " + Engine::ToString(Log().Impressions.at(0).Network)));

  // A fresh ad every refresh, each with its impression.
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 7.2);
  // Two refreshes take at most 2 x (3 + 0.5) = 7.0 s and three take at least 9 s, so after 7.2 s
  // there are exactly two new ads on top of the first.
  EXPECT_THAT(LinesOf("Banner"), ElementsAre("Banner Loaded", "Banner Impression", "Banner Loaded", "Banner Impression",
                                             "Banner Loaded", "Banner Impression"));
  Tap(strip.Min + strip.Size / 2.0f);
  EXPECT_EQ(Log().Lines.back(), "Banner Clicked");
  EXPECT_EQ(probe.PointerDowns, 0) << "a tap on the banner is not the game's";

  banner.SetActive(false);
  Frame();
  EXPECT_THAT(Graphics().Draws(), IsEmpty());
  EXPECT_TRUE(banner.IsReady());
}

TEST_F(SimulatedAdSdkTest, TheFullScreenAdIsALabelledTestAdWithItsCountdownAndItsButton) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 0.1, "RewardedLoadSeconds": 0.1,
              "InterstitialCountdownSeconds": 2, "RewardedCountdownSeconds": 3})");
  auto manager = BuildManager();
  ShowLoaded(*manager, AdFormat::Interstitial);
  const std::string network = Engine::ToString(Sdk().GetShownAd()->Network);
  EXPECT_THAT(DrawnTexts(), ElementsAre("TEST AD", "Interstitial \xC2\xB7 " + network, "Close in 2 s"));
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 1.5);
  // Half a second is left of the 2 s and the label rounds it up, so it reads 1 and not 0.
  EXPECT_THAT(DrawnTexts(), Contains("Close in 1 s"));
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 0.6);
  EXPECT_THAT(DrawnTexts(), ElementsAre("TEST AD", "Interstitial \xC2\xB7 " + network, "Close"));
  ASSERT_EQ(Graphics().Quads().size(), 2u);
  EXPECT_EQ(Graphics().Quads()[0].Corners[2], kScreen) << "the ad covers the whole screen";
  Tap(CloseButton());
  EXPECT_THAT(Graphics().Draws(), IsEmpty());

  ShowLoaded(*manager, AdFormat::Rewarded);
  // A rewarded ad has both texts from the start: the time left until the reward, and a way out
  // without it.
  EXPECT_THAT(DrawnTexts(), Contains("Reward in 3 s"));
  EXPECT_THAT(DrawnTexts(), Contains("Skip"));
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 3.1);
  EXPECT_THAT(DrawnTexts(), Contains("Reward earned"));
  EXPECT_THAT(DrawnTexts(), Contains("Close"));
}

TEST_F(SimulatedAdSdkTest, TheBackKeyClosesAnAdThatMayClose) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 0.1, "InterstitialCountdownSeconds": 1})");
  auto manager = BuildManager();
  ShowLoaded(*manager, AdFormat::Interstitial);
  const auto back = [] { Engine::Input::PressKey(Engine::Key::Escape); };
  // The countdown of 1 s has only begun, so the key does not close the ad here; the same key works
  // 1.1 s later.
  Frame(back);
  EXPECT_NE(Sdk().GetShownAd(), nullptr);
  AdvanceTo(Engine::Time::GetRealtimeSinceStartup() + 1.1);
  Frame(back);
  EXPECT_EQ(Sdk().GetShownAd(), nullptr);
}

TEST_F(SimulatedAdSdkTest, WhenTheApplicationEndsTheSdkStopsAndTheUnavailableOneServes) {
  Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 0.1})");
  auto manager = BuildManager();
  ASSERT_TRUE(RunUntil([&] { return manager->IsReadyAd(AdFormat::Interstitial); }));
  EXPECT_EQ(&AdSdk::Current(), &Sdk());
  StopApplication();
  EXPECT_NE(&AdSdk::Current(), &Sdk());
  // A manager that outlives its SDK must still answer; it had a ready ad, and reports an error
  // instead of showing it.
  manager->ShowAd(AdFormat::Interstitial);

  auto unavailable = AdSdk::Current().BuildManager();
  EXPECT_FALSE(unavailable->IsReadyAd(AdFormat::Interstitial));
  EXPECT_FALSE(unavailable->GetAdView(BannerSize::Banner).IsReady());
  EXPECT_EQ(&unavailable->GetAdView(BannerSize::Banner), &unavailable->GetAdView(BannerSize::Banner));
  unavailable->ShowAd(AdFormat::Rewarded);
  // Two lines, one for each ShowAd since the stop: asking for readiness or for a view logs
  // nothing.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("The ad SDK has stopped: the Interstitial ad cannot be shown",
                          "No ad SDK is installed: the Rewarded ad cannot be shown"));
}

TEST_F(SimulatedAdSdkTest, SettingsOutOfRangeAreErrorLinesAndTheirDefaults) {
  // Field picks the setting to check, so one loop serves them all. The lower limit of
  // MaxRetrySeconds is not fixed: it is the RetrySeconds of the same file, so 5 is refused when
  // the first wait is 10, and the default of 60 is used.
  const struct {
    const char* Json;
    const char* Error;
    std::function<float(const AdSdkSettings&)> Field;
    float Used;
  } cases[] = {
      {R"({"FailRate": 1.5})", "'Platform/AdSdkSettings': FailRate 1.5 is outside 0 to 1; 0 is used",
       [](const AdSdkSettings& s) { return s.FailRate; }, 0.0f},
      {R"({"RewardedLoadSeconds": -1})",
       "'Platform/AdSdkSettings': RewardedLoadSeconds -1 is outside 0 to 3600; 3 is used",
       [](const AdSdkSettings& s) { return s.RewardedLoadSeconds; }, 3.0f},
      {R"({"RetrySeconds": 0})", "'Platform/AdSdkSettings': RetrySeconds 0 is outside 0.01 to 3600; 2 is used",
       [](const AdSdkSettings& s) { return s.RetrySeconds; }, 2.0f},
      {R"({"RetrySeconds": 10, "MaxRetrySeconds": 5})",
       "'Platform/AdSdkSettings': MaxRetrySeconds 5 is outside 10 to 3600; 60 is used",
       [](const AdSdkSettings& s) { return s.MaxRetrySeconds; }, 60.0f},
      {R"({"BannerRefreshSeconds": 0.5})",
       "'Platform/AdSdkSettings': BannerRefreshSeconds 0.5 is outside 1 to 3600; 30 is used",
       [](const AdSdkSettings& s) { return s.BannerRefreshSeconds; }, 30.0f},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Json);
    Captured().Clear();
    Install(test.Json);
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(test.Error));
    EXPECT_EQ(test.Field(Sdk().Settings()), test.Used);
    StopApplication();
  }
}

TEST_F(SimulatedAdSdkTest, AnUnreadableSettingsFileIsReportedAndTheDefaultsServe) {
  // The text is valid JSON but holds a word where a number belongs. The countdown is not in the
  // file, and checking it too shows that a setting the file leaves out has its default as well.
  Install(R"({"FailRate": "often"})");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), Contains(HasSubstr("AdSdkSettings")));
  EXPECT_EQ(Sdk().Settings().FailRate, AdSdkSettings{}.FailRate);
  EXPECT_EQ(Sdk().Settings().InterstitialCountdownSeconds, AdSdkSettings{}.InterstitialCountdownSeconds);
}

}  // namespace
}  // namespace Platform::Ads::Testing
