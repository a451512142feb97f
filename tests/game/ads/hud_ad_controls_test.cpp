/*
 * Starts the game scene with its HUD and checks the ad controls in place: their layout, the
 * rewarded button and the interstitial countdown. Parts are looked up by path below the GameHUD,
 * and taps go to screen positions rather than to handlers. The test plays the ad service through
 * Mediation() and moves game time with App().Advance, so readiness has to be set before the time
 * in which it should count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "device/localization/localization_settings.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/services/service_lookup.h"
#include "game/hud/game_hud.h"
#include "persistence/translations/i_localization_service.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Kivo::Services::Localization::ILocalizationService;

// The ad controls as the shipped HUD places them in the game scene, over a mediation
// service the test drives. No player, no enemies.
class HudAdControlsTest : public GameSceneFixture {
 protected:
  void Start(double balance) {
    StartGame(Stored(balance), {.Player = false, .Enemies = false});
    // Lays the canvas out at once, so rectangles can be read before a test advances a frame.
    The<Scripts::UI::GameHUD>().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
  }

  static Engine::GameObject& Part(std::string_view path) {
    auto* found = The<Scripts::UI::GameHUD>().GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
  }
  static Engine::ScreenRect Rect(std::string_view path) {
    return Part(path).GetTransform().AsRectTransform()->GetScreenRect();
  }
  static float Area(const Engine::ScreenRect& rect) { return rect.Size.x * rect.Size.y; }
  // A hidden warning reads as empty even if its text component still holds the last countdown.
  static std::string Warning() {
    auto& warning = Part("AdWarning");
    return warning.IsActiveSelf() ? warning.GetComponent<Engine::Text>()->GetText() : "";
  }
  static std::string BalanceText() { return Part("Balance/Amount").GetComponent<Engine::Text>()->GetText(); }
  void TapButton() {
    const auto button = Rect("AdButton");
    // The centre of the button: Min (100, 40) with Size (80, 60) gives (140, 70).
    Tap(button.Min + button.Size * 0.5f);
  }
};

TEST_F(HudAdControlsTest, TheRewardedButtonIsOnScreenCoveringNeitherTheShopNorTheOtherHudControls) {
  Start(0);
  const auto screen = Engine::ScreenRect{{0, 0}, Engine::Screen::GetSize()};
  const auto button = Rect("AdButton");
  EXPECT_GT(Area(button), 0);
  // Clipping to the screen keeps the area unchanged only if no part lies outside.
  EXPECT_FLOAT_EQ(Area(button.Intersect(screen)), Area(button)) << "wholly on the screen";
  EXPECT_EQ(Area(button.Intersect(Rect("Shop"))), 0);
  EXPECT_EQ(Area(button.Intersect(Rect("Balance"))), 0);
  EXPECT_EQ(Area(button.Intersect(Rect("Settings"))), 0);
  EXPECT_EQ(Area(Rect("AdWarning").Intersect(Rect("Shop"))), 0);
  EXPECT_FALSE(Captured().Contains("GameHUD")) << "the template binds without complaint";
}

TEST_F(HudAdControlsTest, AWatchedRewardedAdDoublesTheBalanceAndTheHudShowsIt) {
  Start(250);
  auto& group = *Part("AdButton").GetComponent<Engine::CanvasGroup>();
  EXPECT_FALSE(group.IsInteractable()) << "no rewarded ad has loaded yet";
  // The tap goes through pointer input, so the group's interactable flag can stop it, unlike a
  // direct call of the click event.
  TapButton();
  EXPECT_TRUE(Mediation().Shows.empty()) << "a dimmed button takes no press";

  Mediation().SetRewardedReady(true);
  EXPECT_TRUE(group.IsInteractable());
  TapButton();
  EXPECT_THAT(Mediation().Shows, ::testing::ElementsAre("DoubleBalance"));
  Mediation().CompleteRewarded();
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 500);
  // Read without advancing time, so the text must already follow the new balance.
  EXPECT_EQ(BalanceText(), "500");
}

// The countdown of an always ready interstitial, in every language the game ships.
TEST_F(HudAdControlsTest, TheCountdownBeforeAnInterstitialIsTranslatedInEveryShippedLanguage) {
  Start(0);
  // Set before time advances, so an ad is available during the whole countdown.
  Mediation().InterstitialReady = true;
  auto localization = Kivo::Services::ServiceLookup::Get<ILocalizationService>();
  const auto settings =
      Engine::Resources::Load<Kivo::Services::Localization::LocalizationSettings>("Kivo/LocalizationSettings");
  ASSERT_NE(settings, nullptr);
  // With a single language the check for distinct texts below would hold trivially.
  ASSERT_GE(settings->TranslationsData.size(), 2u);
  // The half second keeps the checks away from the ticks: nothing shows at 86.5, and 87.5 lies
  // within the second that reads 3, three before the show at 90.
  App().Advance(86.5);
  EXPECT_EQ(Warning(), "");
  App().Advance(1);
  std::set<std::string> countdowns;
  for (const auto& translation : settings->TranslationsData) {
    localization->SetLanguage(translation.SystemLanguage);
    // Built with the same argument the countdown shows now, so one of these texts can match the
    // warning; the ending "3" proves that the argument was filled in.
    const std::string expected = localization->GetTranslation("AdvertisingVia", std::array{std::string("3")});
    EXPECT_NE(expected, ILocalizationService::Untranslated("AdvertisingVia"))
        << Engine::ToString(translation.SystemLanguage);
    EXPECT_THAT(expected, ::testing::EndsWith("3")) << Engine::ToString(translation.SystemLanguage);
    countdowns.insert(expected);
  }
  // A set drops duplicates, so two languages sharing a text would make it smaller than the list.
  EXPECT_EQ(countdowns.size(), settings->TranslationsData.size()) << "each language has its own text";
  // Membership is enough here, because the test does not fix the language in which the visible
  // warning was composed.
  EXPECT_THAT(countdowns, ::testing::Contains(Warning())) << "the warning shows one of them";

  // Now at 90.5: the ad has been asked for and the 0 is still up; one second later it is gone.
  App().Advance(3);
  EXPECT_THAT(Mediation().Shows, ::testing::ElementsAre("InterEveryMin"));
  EXPECT_THAT(Warning(), ::testing::EndsWith("0"));
  App().Advance(1);
  EXPECT_EQ(Warning(), "") << "the next countdown has begun";
}

}  // namespace
}  // namespace App::Testing
