/*
 * Switches the language from the settings window while a game scene is running and checks the
 * labels before another frame goes by. The test first puts the scene in a state with many texts up
 * at once: the shop cards, the ad countdown, the hint and the open settings window. It then taps
 * the language button twice, English to Russian and back, and compares what is shown with
 * translation tables loaded separately for the two languages. Named labels are checked one by one,
 * then a sweep over the live texts looks for leftovers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "persistence/translations/i_localization_service.h"
#include "device/localization/localized_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/services/service_lookup.h"
#include "game/hud/game_hud.h"
#include "game/player/player_controller.h"
#include "game/shop/shop_item.h"
#include "game/ui/windows/settings_window.h"
#include "tests/game/support/game_scene_fixture.h"
#include "tests/game/support/translation_table.h"

namespace App::Testing {
namespace {

using Engine::SystemLanguage;
using Kivo::Services::Localization::ILocalizationService;
using Kivo::Services::Localization::LocalizedText;
using Scripts::Shop::ShopItem;

class LiveLanguageTest : public GameSceneFixture {
 protected:
  // The target has to be a RectTransform with a Canvas somewhere above it, as both are
  // dereferenced unchecked. The tap lands in the middle: a rectangle with Min (100, 40) and Size
  // (60, 20) is tapped at (130, 50).
  void TapOn(Engine::Transform& target) {
    auto& rect = *target.AsRectTransform();
    // The screen rectangle depends on the layout, so the layout is brought up to date before the
    // rectangle is read.
    rect.GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
    const Engine::ScreenRect area = rect.GetScreenRect();
    Tap(area.Min + area.Size * 0.5f);
  }

  // The path is relative to the given root and must lead to an object with a Text.
  static std::string TextOf(Engine::Transform& root, std::string_view path) {
    return root.Find(path)->GetGameObject().GetComponent<Engine::Text>()->GetText();
  }
};

TEST_F(LiveLanguageTest, ALanguageChosenInTheSettingsReachesEveryLabelOfTheSceneInTheFrameItIsChosen) {
  // A new player: the first-throw hint is up too.
  StartGame(Stored(5000), {.Enemies = false});
  Mediation().InterstitialReady = true;
  auto& localization = *Kivo::Services::ServiceLookup::Get<ILocalizationService>();
  // The first row of the table below starts from English, so the language is fixed here whatever
  // the start gave.
  localization.SetLanguage(SystemLanguage::English);
  // The ad countdown is up in the last three seconds before an interstitial.
  App().Advance(87.5);
  Engine::Transform& hud = The<Scripts::UI::GameHUD>().GetTransform();
  ASSERT_TRUE(hud.Find("AdWarning")->GetGameObject().IsActiveSelf());
  TapOn(*hud.Find("Settings"));
  Engine::Transform& settings = The<Scripts::UI::SettingsWindow>().GetTransform();
  Engine::Transform& player = The<Scripts::Player::PlayerController>().GetTransform();

  const struct {
    SystemLanguage From;
    SystemLanguage To;
  } switches[] = {{SystemLanguage::English, SystemLanguage::Russian},
                  {SystemLanguage::Russian, SystemLanguage::English}};
  // The order of the rows matters: the second switch starts from the language the first one left
  // behind.
  for (const auto& [from, to] : switches) {
    SCOPED_TRACE(Engine::ToString(from) + " to " + Engine::ToString(to));
    const TranslationTable before(from);
    const TranslationTable after(to);
    // Texts that read the same in both languages are left out, since a label may rightly keep
    // showing them.
    std::set<std::string> onlyBefore;
    for (const auto& [key, value] : before.Values()) {
      if (after.Translate(key) != value) onlyBefore.insert(value);
    }

    TapOn(*settings.Find("Panel/Language"));
    ASSERT_EQ(localization.GetLanguage(), to);
    // No frame has run since the click.
    for (ShopItem* item : Live<ShopItem>()) {
      // A skill's id doubles as the key of its title, and the description's key is the id with
      // "Description" appended.
      const std::string key = Engine::ToString(item->GetSkill()->SkillId());
      Engine::Transform& card = item->GetTransform();
      EXPECT_EQ(TextOf(card, "Title"), after.Translate(key));
      EXPECT_EQ(TextOf(card, "Description"), after.Translate(key + "Description"));
      EXPECT_EQ(TextOf(card, "Level/Text"), after.Translate("SkillLevel", {std::to_string(item->GetSkill()->Level())}));
    }
    // The 3 is the number of seconds the countdown shows after the 87.5 second advance, so
    // changing that advance can change this argument.
    EXPECT_EQ(TextOf(hud, "AdWarning"), after.Translate("AdvertisingVia", {"3"}));
    EXPECT_EQ(TextOf(settings, "Panel/Language/Caption"), after.Translate("LanguageName"));
    EXPECT_EQ(TextOf(player, "Hint/Canvas/Bubble/Label"), after.Translate("TapToThrow"));

    // Counted so that the sweep cannot pass by finding nothing to compare: the sum below comes to
    // 28 labels.
    std::size_t translated = 0;
    for (Engine::Text* label : Live<Engine::Text>()) {
      if (!label->IsActiveAndEnabled()) continue;
      const std::string path = label->GetGameObject().GetName();
      // This compares whole strings and needs no LocalizedText, so it also covers labels whose
      // text is set from code.
      EXPECT_FALSE(onlyBefore.contains(label->GetText())) << path << " still shows '" << label->GetText() << "'";
      const auto* localized = label->GetGameObject().GetComponent<LocalizedText>();
      if (localized == nullptr || localized->GetKey().empty()) continue;
      EXPECT_EQ(label->GetText(), after.Translate(localized->GetKey(), localized->GetArgs())) << path;
      ++translated;
    }
    // The six cards' three texts, the shop's header, the ad button and its countdown, the
    // settings window's six labels and the hint.
    EXPECT_GE(translated, 6u * 3 + 3 + 6 + 1);
  }
}

}  // namespace
}  // namespace App::Testing
