#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "persistence/translations/i_localization_service.h"
#include "device/localization/localized_text.h"
#include "engine/render/null_graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/services/service_lookup.h"
#include "game/ads/interstitial_controller.h"
#include "game/hud/game_hud.h"
#include "game/shop/shop_item.h"
#include "game/ui/windows/confirmation_window.h"
#include "game/ui/windows/error_window.h"
#include "game/ui/windows/info_window.h"
#include "tests/game/support/game_scene_fixture.h"
#include "tests/game/support/template_keys.h"

namespace App::Testing {
namespace {

using Engine::SystemLanguage;
using Engine::Vector2;
using Kivo::Services::Localization::ILocalizationService;
using Kivo::Services::Localization::LocalizedText;
using Scripts::Data::WindowId;
using ::testing::IsSupersetOf;

// The reference size of the UI canvas and the smallest window the game supports.
constexpr Vector2 kReferenceScreen{1080, 1920};
constexpr Vector2 kSmallestScreen{320, 480};

// The game scene's character (with its first-throw hint) and HUD over stored progress,
// with every window the game has open above it and the loading curtain above all, laid
// out on a headless screen of a chosen size.
class LabelFitTest : public GameSceneFixture {
 protected:
  void OpenEverything() {
    StartGame(Stored(0), {.Enemies = false});
    for (const WindowId id : {WindowId::Settings, WindowId::Confirmation, WindowId::Info, WindowId::Error,
                              WindowId::Menu, WindowId::RateUs, WindowId::RateUsStars, WindowId::RateUsFeedback}) {
      UI().CreateWindow(id);
    }
    Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Kivo/LoadingCurtain"));
    // The countdown keeps to its own seconds; here it shows whatever the test asks.
    The<Scripts::Ads::InterstitialController>().SetEnabled(false);
  }

  static Engine::Transform& Hud() { return The<Scripts::UI::GameHUD>().GetTransform(); }

  static Engine::Text& Label(Engine::Transform& root, std::string_view path) {
    return *root.Find(path)->GetGameObject().GetComponent<Engine::Text>();
  }
  static void ShowKey(Engine::Text& label, std::string key, std::vector<std::string> args = {}) {
    label.GetGameObject().SetActive(true);
    LocalizedText::On(label).SetKey(std::move(key), std::move(args));
  }

  static void LayOut(const Vector2& screen) {
    dynamic_cast<Engine::NullGraphics&>(*Engine::IGraphics::Current()).SetScreenSize(screen);
    for (Engine::Canvas* canvas : Live<Engine::Canvas>()) canvas->UpdateLayout();
  }

  static std::string PathOf(const Engine::GameObject& object) {
    const Engine::GameObject* parent = object.ParentObject();
    return (parent != nullptr ? PathOf(*parent) + "/" : std::string()) + object.GetName();
  }

  // Expects the label's text drawn whole inside its rectangle, as its layout measures it.
  static void ExpectFits(const Engine::Text& label, const std::string& context) {
    const Engine::TextFit fit = label.GetFit();
    const Vector2 box = label.GetRectTransform()->GetScreenRect().Size;
    EXPECT_TRUE(fit.Whole && fit.Extent.x <= box.x && fit.Extent.y <= box.y)
        << PathOf(label.GetGameObject()) << " with '" << label.GetText() << "' (" << context << "): drawn as '"
        << fit.Text << "' at " << fit.PixelSize << " px, " << Engine::ToString(fit.Extent) << " in "
        << Engine::ToString(box);
  }

  static bool Overlap(const Engine::Transform& a, const Engine::Transform& b) {
    const Engine::ScreenRect both = a.AsRectTransform()->GetScreenRect().Intersect(b.AsRectTransform()->GetScreenRect());
    return both.Size.x > 0 && both.Size.y > 0;
  }
};

TEST_F(LabelFitTest, EveryTranslatedTextFitsItsLabelInEveryShippedLanguageAtTheReferenceAndTheSmallestWindow) {
  OpenEverything();
  // The texts the code gives its labels, at their longest: the level badge at the last
  // level, the countdown, the reset question as the reset skill asks it, and the
  // information and error texts the window gallery shows.
  for (auto* item : Live<Scripts::Shop::ShopItem>()) ShowKey(Label(item->GetTransform(), "Level/Text"), "SkillLevel", {"2706"});
  ShowKey(Label(Hud(), "AdWarning"), "AdvertisingVia", {"3"});
  Engine::Transform& confirmation = The<Scripts::UI::ConfirmationWindow>().GetTransform();
  ShowKey(Label(confirmation, "Panel/Description"), "Skill20Confirmation");
  ShowKey(Label(confirmation, "Panel/Confirm/Caption"), "PlayAgain");
  ShowKey(Label(confirmation, "Panel/Cancel/Caption"), "ContinuePlaying");
  ShowKey(Label(The<Scripts::UI::InfoWindow>().GetTransform(), "Panel/Description"), "InDeveloping");
  ShowKey(Label(The<Scripts::UI::ErrorWindow>().GetTransform(), "Panel/Description"), "ErrorTryLater");

  // Every key a label shows: the templates' own, the skills' and the code's.
  std::set<std::string> shown = TemplateKeys();
  for (auto* item : Live<Scripts::Shop::ShopItem>()) {
    shown.insert(Engine::ToString(item->GetSkill()->SkillId()));
    shown.insert(Engine::ToString(item->GetSkill()->SkillId()) + "Description");
  }
  shown.insert({"SkillLevel", "AdvertisingVia", "Skill20Confirmation", "PlayAgain", "ContinuePlaying", "InDeveloping",
                "ErrorTryLater"});

  auto& localization = *Kivo::Services::ServiceLookup::Get<ILocalizationService>();
  for (const Vector2& screen : {kReferenceScreen, kSmallestScreen}) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
      localization.SetLanguage(language);
      LayOut(screen);
      const std::string context = Engine::ToString(language) + " on " + Engine::ToString(screen);
      std::set<std::string> checked;
      for (const Engine::Text* label : Live<Engine::Text>()) {
        const auto* localized = label->GetGameObject().GetComponent<LocalizedText>();
        if (!label->IsActiveAndEnabled() || localized == nullptr || localized->GetKey().empty()) continue;
        ExpectFits(*label, localized->GetKey() + " in " + context);
        checked.insert(localized->GetKey());
      }
      EXPECT_THAT(checked, IsSupersetOf(shown)) << context;
    }
  }
}

TEST_F(LabelFitTest, TheLongestNumbersFitThePricesAndTheBalanceClearOfTheirIconsAndOfTheGear) {
  OpenEverything();
  // Past 999 a number shows two decimals and a suffix of at most two letters; 999.999
  // thousands round up to "1,000.00", and the widest suffix a finite double reaches is
  // "dm" (the largest double is "179.77dt").
  const char* numbers[] = {"999.99dz", "1,000.00dm"};
  const Vector2 screens[] = {kReferenceScreen, {540, 960}, kSmallestScreen, {360, 840}, {1280, 720}, {1024, 1024}};
  Engine::Text& balance = Label(Hud(), "Balance/Amount");
  for (const Vector2& screen : screens) {
    for (const char* number : numbers) {
      const std::string context = std::string(number) + " on " + Engine::ToString(screen);
      balance.SetText(number);
      for (auto* item : Live<Scripts::Shop::ShopItem>()) Label(item->GetTransform(), "Price/Amount").SetText(number);
      LayOut(screen);
      ExpectFits(balance, context);
      EXPECT_FALSE(Overlap(balance.GetTransform(), *Hud().Find("Settings"))) << context;
      EXPECT_FALSE(Overlap(*Hud().Find("Balance"), *Hud().Find("Settings"))) << context;
      for (auto* item : Live<Scripts::Shop::ShopItem>()) {
        Engine::Transform& card = item->GetTransform();
        ExpectFits(Label(card, "Price/Amount"), context);
        EXPECT_FALSE(Overlap(*card.Find("Price/Amount"), *card.Find("Price/Icon"))) << context;
      }
    }
  }
}

}  // namespace
}  // namespace App::Testing
