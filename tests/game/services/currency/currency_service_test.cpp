/*
 * Drives the currency service through the real project services and checks the balance, the
 * notifications and the stored progress after each operation. A test first lays down a saved
 * balance, then starts the services, then adds, pays or resets. The fixture subscribes to the
 * balance updates and gathers them in one vector, so a test can tell a silent change from an
 * announced one. Reading the saved record triggers a save first, which shows what the service
 * writes from its current state.
 */
#include "game/services/currency/currency_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/event.h"
#include "tests/game/services/support/game_services_fixture.h"

namespace App::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kMax = std::numeric_limits<double>::max();

class CurrencyServiceTest : public GameServicesFixture {
 protected:
  // Starts with `balance` and notes every notification.
  void StartWith(double balance) {
    ProgressData stored;
    stored.Bomb = balance;
    StartServices(stored);
    // Subscribed once set-up is done, so the vector holds what the test's own calls cause.
    Currency().OnBombUpdate().Subscribe(Engine::Action<double>([this](double bomb) { notified.push_back(bomb); }));
  }

  std::vector<double> notified;
};

TEST_F(CurrencyServiceTest, TheBalanceStartsFromTheSavedProgressWithoutANotification) {
  StartWith(12.5);
  EXPECT_EQ(Currency().Bomb(), 12.5);
  EXPECT_THAT(notified, IsEmpty());
}

TEST_F(CurrencyServiceTest, AnAdditionStaysBetweenZeroAndTheLargestDoubleAndNotifiesTheResult) {
  const struct {
    double start;
    double add;
    double expected;
  } cases[] = {
      {1, 2.5, 3.5},
      {3, -5, 0},
      {3, -3, 0},
      {0, 0, 0},
      // The rewarded ad doubles a balance above half the range: the sum overflows.
      {kMax * 0.75, kMax * 0.75, kMax},
      {kMax, 1, kMax},
      {kMax, kMax, kMax},
  };
  for (const auto& test : cases) {
    Restart();
    // The vector belongs to the fixture and outlives the restart, so values of the previous case
    // would otherwise fail the exact match below.
    notified.clear();
    StartWith(test.start);
    Currency().AddBomb(test.add);
    EXPECT_EQ(Currency().Bomb(), test.expected) << test.start << " + " << test.add;
    // Exactly one notification, carrying the clamped result: 3 + -5 reports 0, not -2. Adding 0 to
    // 0 still notifies.
    EXPECT_THAT(notified, ElementsAre(test.expected)) << test.start << " + " << test.add;
  }
}

TEST_F(CurrencyServiceTest, APaymentGoesThroughOnlyWhenTheBalanceCoversIt) {
  const struct {
    double start;
    double price;
    bool paid;
    double expected;
  } cases[] = {
      {10, 10, true, 0}, {10, 4, true, 6}, {9.5, 10, false, 9.5}, {0, 0, true, 0}, {kMax, kMax, true, 0},
  };
  for (const auto& test : cases) {
    Restart();
    notified.clear();
    StartWith(test.start);
    EXPECT_EQ(Currency().SubBomb(test.price), test.paid) << test.start << " - " << test.price;
    EXPECT_EQ(Currency().Bomb(), test.expected) << test.start << " - " << test.price;
    if (test.paid) {
      EXPECT_THAT(notified, ElementsAre(test.expected));
    } else {
      // A refused payment, such as 10 from 9.5, leaves the balance whole and stays silent.
      EXPECT_THAT(notified, IsEmpty());
    }
  }
}

TEST_F(CurrencyServiceTest, AnAmountThatIsNotFiniteIsRefusedBothWaysAndChangesNothing) {
  const double amounts[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (const double amount : amounts) {
    Restart();
    notified.clear();
    StartWith(5);
    // Drops the start-up lines, so the errors checked below come from the two refused calls, in
    // call order.
    Captured().Clear();
    Currency().AddBomb(amount);
    EXPECT_FALSE(Currency().SubBomb(amount)) << amount;
    EXPECT_EQ(Currency().Bomb(), 5) << amount;
    EXPECT_THAT(notified, IsEmpty()) << amount;
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("An amount of bombs that is not a finite number is not added"),
                                      HasSubstr("A price in bombs that is not a finite number is not paid")))
        << amount;
    EXPECT_EQ(Saved().Bomb, 5) << amount;
  }
}

TEST_F(CurrencyServiceTest, AKillPaysTheBombsPerKillOfThatMoment) {
  WriteSkillsSettings(1, 1);
  WriteSkill("Skill2", R"("$type": "BombPerZorbelStaticData", "SkillType": "BombPerZorbel", "BombPerZorbel": 2.5)");
  StartWith(1);
  Currency().AddBombByKill();
  // Skill2 is at level 0 and adds nothing yet, so the kill pays the base of 1: 1 + 1 = 2.
  EXPECT_EQ(Currency().Bomb(), 2);
  Skills().Skills().front()->AddLevel();
  Currency().AddBombByKill();
  // At level 1 a kill pays 1 + 2.5 = 3.5, and 2 + 3.5 = 5.5.
  EXPECT_EQ(Currency().Bomb(), 5.5);
  EXPECT_THAT(notified, ElementsAre(2, 5.5));
}

TEST_F(CurrencyServiceTest, AResetEmptiesTheBalanceSilentlyAndTheNextSaveStoresIt) {
  StartWith(40);
  Currency().Reset();
  EXPECT_EQ(Currency().Bomb(), 0);
  EXPECT_THAT(notified, IsEmpty());
  EXPECT_EQ(Saved().Bomb, 0);
}

TEST_F(CurrencyServiceTest, EverySaveStoresTheCurrentBalance) {
  StartWith(7);
  Currency().AddBomb(0.25);
  EXPECT_EQ(Saved().Bomb, 7.25);
}

}  // namespace
}  // namespace App::Testing
