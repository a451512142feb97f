#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/os/system_language.h"
#include "engine/serialization/json.h"
#include "engine/ui/text.h"
#include "framework/services/service_lookup.h"
#include "persistence/translations/i_localization_service.h"
#include "tests/game/ui/ui_fixture.h"

namespace App::Testing {
namespace {

using Kivo::Services::Localization::ILocalizationService;
using Scripts::Data::WindowId;

// The keys of every LocalizedText in the shipped window and curtain templates.
std::set<std::string> TemplateKeys() {
  std::set<std::string> keys;
  const auto visit = [&keys](const Engine::Json& node, auto& self) -> void {
    if (node.is_object()) {
      if (node.value("$type", "") == "LocalizedText") keys.insert(node.value("Key", ""));
      for (const auto& [name, child] : node.items()) self(child, self);
    } else if (node.is_array()) {
      for (const auto& child : node) self(child, self);
    }
  };
  const auto resources = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
  for (const auto& folder : {resources / "Prefabs/UI", resources / "Prefabs/Kivo"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path());
      visit(Engine::Json::parse(in), visit);
    }
  }
  return keys;
}

class WindowTranslationsTest : public UIFixture {};

TEST_F(WindowTranslationsTest, EveryKeyOfTheWindowsAndTheCurtainIsTranslatedInEnglishAndRussian) {
  StartUI();
  auto localization = Kivo::Services::ServiceLookup::Get<ILocalizationService>();
  ASSERT_NE(localization, nullptr);
  const auto keys = TemplateKeys();
  ASSERT_GE(keys.size(), 10u);
  for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
    localization->SetLanguage(language);
    for (const auto& key : keys) {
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
  const auto* description = Find("UICanvas/RateUsWindow/Panel/Description")->GetComponent<Engine::Text>();
  EXPECT_EQ(description->GetText(), localization->GetTranslation("RateUsDescription"));
  EXPECT_NE(description->GetText(), "Do you enjoy the game?");
  localization->SetLanguage(Engine::SystemLanguage::English);
  EXPECT_EQ(description->GetText(), "Do you enjoy the game?");
}

}  // namespace
}  // namespace App::Testing
