/*
 * Checks when RewardedAdAutoplay asks for a rewarded ad and what it reports afterwards. The
 * fixture owns the autoplay object and calls it by hand: WatchIfItPays with the price of the
 * wanted upgrade starts an ad, and Update follows the ad's cover as it comes and goes. Waiting
 * times are passed with App().Advance, measured by the class's own constants, so the tests follow
 * if those change.
 */
#include "game/ads/rewarded_ad_autoplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Ads::RewardedAdAutoplay;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The HUD's rewarded button over a mediation service the test drives, after the first
// minute of play; the ad's cover is put up and taken down as the ad SDK does it.
class RewardedAdAutoplayTest : public GameSceneFixture {
 protected:
  void Start(double balance, bool rewardedReady = true) {
    StartGame(Stored(balance), {.Player = false, .Enemies = false});
    // Passes the opening wait first; otherwise WatchIfItPays would refuse whatever the balance.
    App().Advance(RewardedAdAutoplay::kFirstWait);
    Mediation().SetRewardedReady(rewardedReady);
    // Removes the start-up lines, so Lines() can be compared as a whole.
    Captured().Clear();
  }
  // The ad comes up, is watched to the end and closes, one frame each.
  void WatchToTheEnd() {
    App().OnScreenCovered(true);
    // Update has to run once while the cover is up and once after it is gone, and the reward must
    // arrive in between, so that the closing update finds the doubled balance to report.
    autoplay.Update();
    Mediation().CompleteRewarded();
    App().OnScreenCovered(false);
    autoplay.Update();
  }
  std::vector<std::string> Lines() { return Captured().Lines(Engine::LogChannel::Info); }

  RewardedAdAutoplay autoplay;
};

TEST_F(RewardedAdAutoplayTest, AnAdThatDoublesTheBalanceUpToTheWantedUpgradeIsWatchedAndItsRewardTold) {
  // An ad pays here because 6 is below the price of 10 and twice 6 reaches it.
  Start(6);
  autoplay.WatchIfItPays(10);
  EXPECT_THAT(Mediation().Shows, ElementsAre("DoubleBalance"));
  WatchToTheEnd();
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 12);
  EXPECT_THAT(Lines(), ElementsAre(HasSubstr("Autoplay watches a rewarded ad with 6 bombs at "),
                                   "Autoplay's rewarded ad turned 6 bombs into 12"));
}

struct NotWatchedCase {
  double Balance;
  double Price;
  bool Ready;
};

class RewardedAdNotWatchedTest : public RewardedAdAutoplayTest, public ::testing::WithParamInterface<NotWatchedCase> {};

// The rows sit around the rule balance < price <= 2 * balance: 4.9 doubles to 9.8, 10 is not below
// 10, and 0 stays 0. The last row would pay, so readiness alone decides it.
TEST_P(RewardedAdNotWatchedTest, NoAdIsAskedForWhenItWouldNotPayOrIsNotOffered) {
  Start(GetParam().Balance, GetParam().Ready);
  autoplay.WatchIfItPays(GetParam().Price);
  EXPECT_THAT(Mediation().Shows, IsEmpty());
  EXPECT_THAT(Lines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedAdNotWatchedTest,
                         ::testing::Values(NotWatchedCase{4.9, 10, true},   // doubled still short
                                           NotWatchedCase{10, 10, true},    // already affordable
                                           NotWatchedCase{0, 10, true},     // nothing to double
                                           NotWatchedCase{6, 10, false}));  // the button is dimmed

TEST_F(RewardedAdAutoplayTest, NoAdIsWatchedInTheFirstMinuteOfPlay) {
  // Calls StartGame directly, since Start would already pass the wait under test.
  StartGame(Stored(6), {.Player = false, .Enemies = false});
  Mediation().SetRewardedReady(true);
  App().Advance(RewardedAdAutoplay::kFirstWait - 1);
  autoplay.WatchIfItPays(10);
  EXPECT_THAT(Mediation().Shows, IsEmpty());
  App().Advance(1.5);
  autoplay.WatchIfItPays(10);
  EXPECT_THAT(Mediation().Shows, ElementsAre("DoubleBalance"));
}

TEST_F(RewardedAdAutoplayTest, AnotherAdComesOnlyAfterThreeMinutesOfPlay) {
  Start(6);
  autoplay.WatchIfItPays(10);
  WatchToTheEnd();
  // Brings 12 back to 6; at 12 the upgrade would be affordable and no ad would be wanted.
  Currency().SubBomb(6);
  // The first show used up the ad, so a new one is offered and the pause alone can hold autoplay
  // back.
  Mediation().SetRewardedReady(true);
  App().Advance(RewardedAdAutoplay::kPause - 1);
  autoplay.WatchIfItPays(10);
  EXPECT_THAT(Mediation().Shows, ElementsAre("DoubleBalance"));
  // Together with the step before, this is half a second past the pause.
  App().Advance(1.5);
  autoplay.WatchIfItPays(10);
  EXPECT_THAT(Mediation().Shows, ElementsAre("DoubleBalance", "DoubleBalance"));
}

TEST_F(RewardedAdAutoplayTest, AnAdThatNeverComesUpIsGivenUpAndTheNextWaitsItsTurn) {
  Start(6);
  autoplay.WatchIfItPays(10);
  // No cover was put up, so this update finds the wait for the ad expired.
  App().Advance(RewardedAdAutoplay::kShowWait + 0.5);
  autoplay.Update();
  Mediation().SetRewardedReady(true);
  App().Advance(RewardedAdAutoplay::kPause);
  // The reward was never granted, so the balance is still 6 and an ad for 10 pays again.
  autoplay.WatchIfItPays(10);
  EXPECT_THAT(Mediation().Shows, ElementsAre("DoubleBalance", "DoubleBalance"));
  EXPECT_THAT(Lines(), ElementsAre(HasSubstr("watches"), HasSubstr("watches"))) << "no reward was told";
}

}  // namespace
}  // namespace App::Testing
