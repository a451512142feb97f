/*
 * Creates the ad button from a prefab over a scripted mediation service and checks how ad
 * availability and rewards reach its look and the Bomb balance. Start sets up the service and the
 * stored balance first, then the button. After that a test presses the button and plays the ad's
 * part itself by completing the ad, closing it early or changing its readiness.
 */
#include "game/ads/ad_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "tests/game/services/support/game_services_fixture.h"
#include "tests/game/support/scripted_mediation_service.h"

namespace App::Testing {
namespace {

using ::testing::ElementsAre;

class AdButtonTest : public GameServicesFixture {
 protected:
  AdButtonTest() {
    // The click is wired in the prefab, so Press reaches AddBombAds through the button's own
    // event.
    WriteResource("Prefabs/AdButton.json", R"({"$type": "GameObject", "name": "AdButton", "components": [
      {"$type": "CanvasGroup"}, {"$type": "AdButton"},
      {"$type": "Button", "OnClick": [{"target": {"$ref": ""}, "component": "AdButton", "method": "AddBombAds"}]}]})");
  }

  // The balance starts at `bomb`; the button is created once the services are ready.
  void Start(double bomb, bool rewardedReady) {
    Container();
    mediation = Register<Kivo::Services::Mediation::IMediationService>(std::make_shared<ScriptedMediationService>());
    // Set before the button exists, so the button has to pick up the starting state without a
    // change being announced to it.
    mediation->RewardedReady = rewardedReady;
    ProgressData stored;
    stored.Bomb = bomb;
    StartServices(stored);
    _button = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/AdButton"));
  }

  void Press() { _button->GetComponent<Engine::Button>()->GetOnClick().Invoke(); }
  Engine::CanvasGroup& Group() { return *_button->GetComponent<Engine::CanvasGroup>(); }
  // The group's look as "<alpha> <interactable>".
  std::string Look() {
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" and is cut to "0.5".
    return std::to_string(Group().GetAlpha()).substr(0, 3) + (Group().IsInteractable() ? " on" : " off");
  }
  void DestroyButton() { App().GetWorld().DestroyImmediate(*_button); }

  std::shared_ptr<ScriptedMediationService> mediation;

 private:
  Engine::GameObject* _button = nullptr;
};

TEST_F(AdButtonTest, ARewardedAdWatchedToTheEndDoublesTheBalanceOfThatMoment) {
  Start(250, true);
  Press();
  EXPECT_THAT(mediation->Shows, ElementsAre("DoubleBalance"));
  EXPECT_EQ(Currency().Bomb(), 250);
  mediation->CompleteRewarded();
  EXPECT_EQ(Currency().Bomb(), 500);

  // The balance is read when the reward is granted, not when the ad was asked for.
  mediation->SetRewardedReady(true);
  Press();
  // Here 500 + 100 = 600 is doubled to 1200; adding the 500 held at the press would give 1100.
  Currency().AddBomb(100);
  mediation->CompleteRewarded();
  EXPECT_EQ(Currency().Bomb(), 1200);
}

TEST_F(AdButtonTest, ARewardedAdClosedEarlyOrNotReadyLeavesTheBalanceAsItWas) {
  Start(250, true);
  Press();
  mediation->CloseRewardedEarly();
  EXPECT_EQ(Currency().Bomb(), 250);
  // The first show used up the ad. Press invokes the event directly, so the dimmed group does not
  // stop it and the request reaches the service.
  Press();
  EXPECT_THAT(mediation->Shows, ElementsAre("DoubleBalance", "not ready: DoubleBalance"));
  EXPECT_EQ(Currency().Bomb(), 250);
}

TEST_F(AdButtonTest, TheButtonIsDimmedAndDeadWhileNoRewardedAdIsLoaded) {
  Start(250, false);
  EXPECT_EQ(Look(), "0.5 off");
  mediation->SetRewardedReady(true);
  EXPECT_EQ(Look(), "1.0 on");
  Press();
  EXPECT_EQ(Look(), "0.5 off") << "the ad showing is no longer available";
  mediation->SetRewardedReady(true);
  EXPECT_EQ(Look(), "1.0 on") << "the next ad has loaded";
}

TEST_F(AdButtonTest, ARewardGrantedAfterTheButtonIsGoneStillDoublesTheBalance) {
  Start(250, true);
  Press();
  DestroyButton();
  // The destroyed button has left the loaded event, yet the pending reward must work without it.
  EXPECT_FALSE(mediation->OnRewardedAdLoaded().HasHandlers());
  mediation->CompleteRewarded();
  EXPECT_EQ(Currency().Bomb(), 500);
}

}  // namespace
}  // namespace App::Testing
