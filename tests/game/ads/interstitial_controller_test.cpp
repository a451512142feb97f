#include "game/ads/interstitial_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "device/localization/localization_service.h"
#include "engine/os/system_language.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"
#include "tests/game/support/scripted_mediation_service.h"

namespace App::Testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class InterstitialControllerTest : public Kivo::Testing::ProjectScopeFixture {
 protected:
  InterstitialControllerTest() : _systemLanguage(Engine::GetSystemLanguage()) {
    WriteResource("Translations/English.json",
                  R"({"Localization": [{"Key": "AdvertisingVia", "Value": "Ad in {0}"}]})");
    WriteResource("Kivo/LocalizationSettings.json", R"({"DefaultTextAsset": "Translations/English",
      "TranslationsData": [{"SystemLanguage": "English", "TextAsset": "Translations/English"}]})");
    WriteResource("Prefabs/Countdown.json", R"({"$type": "GameObject", "name": "Countdown",
      "components": [{"$type": "InterstitialController", "_warningText": {"$ref": "Warning"}}],
      "children": [{"name": "Warning", "components": [{"$type": "Text", "Text": "visible until hidden"}]}]})");
    Engine::SetSystemLanguage(Engine::SystemLanguage::English);
  }
  ~InterstitialControllerTest() override { Engine::SetSystemLanguage(_systemLanguage); }

  void Start(bool ready) {
    Container();
    Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    Register<Kivo::Services::Localization::ILocalizationService>(
        std::make_shared<Kivo::Services::Localization::LocalizationService>());
    mediation = Register<Kivo::Services::Mediation::IMediationService>(std::make_shared<ScriptedMediationService>());
    mediation->InterstitialReady = ready;
    SetUpProject();
    auto* countdown = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Countdown"));
    _warning = countdown->GetTransform().Find("Warning")->GetGameObject().GetComponent<Engine::Text>();
    // Each second is looked at in its middle, away from the step that ends it.
    App().Advance(0.5);
  }

  // What the player sees and what is asked for in each whole second of play up to
  // `seconds`, one line per event: "87 Ad in 3", "90 show InterEveryMin". `readyFrom`
  // makes an interstitial available from that second on.
  std::vector<std::string> Play(int seconds, std::optional<int> readyFrom = {}) {
    std::vector<std::string> events;
    for (int second = 1; second <= seconds; ++second) {
      App().Advance(1);
      if (_warning->GetGameObject().IsActiveSelf())
        events.push_back(std::to_string(second) + " " + _warning->GetText());
      for (const auto& show : mediation->Shows) events.push_back(std::to_string(second) + " show " + show);
      mediation->Shows.clear();
      if (readyFrom == second) mediation->InterstitialReady = true;
    }
    return events;
  }

  // The warning as the player sees it now; empty while hidden.
  std::string Shown() const { return _warning->GetGameObject().IsActiveSelf() ? _warning->GetText() : ""; }

  std::shared_ptr<ScriptedMediationService> mediation;

 private:
  Engine::SystemLanguage _systemLanguage;
  Engine::Text* _warning = nullptr;
};

TEST_F(InterstitialControllerTest, AnAlwaysReadyInterstitialIsAnnouncedForItsLastThreeSecondsAndShownEveryNinety) {
  Start(true);
  EXPECT_THAT(Play(200),
              ElementsAreArray({"87 Ad in 3", "88 Ad in 2", "89 Ad in 1", "90 Ad in 0", "90 show InterEveryMin",
                                "177 Ad in 3", "178 Ad in 2", "179 Ad in 1", "180 Ad in 0", "180 show InterEveryMin"}));
}

// The countdown's last value is a second of play like the others: the "0" shows from the
// step that asks for the ad (the game stands paused under a full-screen ad) until the
// step that starts the next countdown, and goes then.
TEST_F(InterstitialControllerTest, TheZeroStaysUpForTheSecondOfPlayAfterTheAdIsAskedForAndGoesWithIt) {
  Start(true);
  Play(89);
  App().Advance(0.6);
  ASSERT_THAT(mediation->Shows, ElementsAreArray({"InterEveryMin"}));
  EXPECT_EQ(Shown(), "Ad in 0");
  App().Advance(0.8);
  EXPECT_EQ(Shown(), "Ad in 0");
  App().Advance(0.2);
  EXPECT_EQ(Shown(), "");
}

TEST_F(InterstitialControllerTest, WithoutAnInterstitialNothingIsEverAnnouncedOrAskedFor) {
  Start(false);
  EXPECT_THAT(Play(400), IsEmpty());
  EXPECT_FALSE(Captured().Contains("not ready"));
}

// Without an ad the countdown cycles from 5 back to 10: at second 85 it reads 5 and
// jumps to 10, so second 88 reads 7.
TEST_F(InterstitialControllerTest, AnInterstitialThatLoadsAtSevenIsAnnouncedAndShownWhenTheCountdownEnds) {
  Start(false);
  EXPECT_THAT(Play(200, 88),
              ElementsAreArray({"92 Ad in 3", "93 Ad in 2", "94 Ad in 1", "95 Ad in 0", "95 show InterEveryMin",
                                "182 Ad in 3", "183 Ad in 2", "184 Ad in 1", "185 Ad in 0", "185 show InterEveryMin"}));
}

TEST_F(InterstitialControllerTest, AnInterstitialGoneAgainBeforeTheShowPostponesItWithoutAnnouncingMore) {
  Start(true);
  const auto events = Play(89);
  ASSERT_EQ(events.back(), "89 Ad in 1");
  mediation->InterstitialReady = false;
  // The last second reads 0, is pushed back to 5 and then cycles until an ad is there.
  EXPECT_THAT(Play(60), IsEmpty());
}

}  // namespace
}  // namespace App::Testing
