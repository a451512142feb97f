/*
 * Checks that the keys used by the UI templates have a text in both shipped languages, and that an
 * open window changes its texts when the language does. The first test asks the localization
 * service about the keys gathered from the templates, without opening a window; the second looks
 * at one label of a real window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/os/system_language.h"
#include "engine/ui/text.h"
#include "framework/services/service_lookup.h"
#include "persistence/translations/i_localization_service.h"
#include "tests/game/support/template_keys.h"
#include "tests/game/ui/ui_fixture.h"

namespace App::Testing {
namespace {

using Kivo::Services::Localization::ILocalizationService;
using Scripts::Data::WindowId;

class WindowTranslationsTest : public UIFixture {};

TEST_F(WindowTranslationsTest, EveryKeyOfTheTemplatesIsTranslatedInEnglishAndRussian) {
  StartUI();
  auto localization = Kivo::Services::ServiceLookup::Get<ILocalizationService>();
  ASSERT_NE(localization, nullptr);
  const auto keys = TemplateKeys();
  // Guards against a key search that finds little or nothing, which would let the loops below pass
  // without checking much.
  ASSERT_GE(keys.size(), 10u);
  for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
    localization->SetLanguage(language);
    for (const auto& key : keys) {
      // The service answers a missing key with the text that Untranslated builds from it, so
      // getting that text back means there is no translation.
      EXPECT_NE(localization->GetTranslation(key), ILocalizationService::Untranslated(key))
          << key << " in " << Engine::ToString(language);
    }
  }
}

TEST_F(WindowTranslationsTest, AWindowSpeaksThePlayersLanguageAndFollowsAChange) {
  auto ui = StartUI();
  auto localization = Kivo::Services::ServiceLookup::Get<ILocalizationService>();
  localization->SetLanguage(Engine::SystemLanguage::Russian);
  ui->CreateWindow(WindowId::RateUs);
  // The same component is read before and after the change, so its text must be replaced in place
  // and not by rebuilding the window.
  const auto* description = Find("UICanvas/RateUsWindow/Panel/Description")->GetComponent<Engine::Text>();
  EXPECT_EQ(description->GetText(), localization->GetTranslation("RateUsDescription"));
  // Without this, a Russian table that held the English sentence would satisfy the comparison
  // above.
  EXPECT_NE(description->GetText(), "Do you enjoy the game?");
  localization->SetLanguage(Engine::SystemLanguage::English);
  EXPECT_EQ(description->GetText(), "Do you enjoy the game?");
}

}  // namespace
}  // namespace App::Testing
