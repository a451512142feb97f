/*
 * Checks the translation tables that ship with the project, both through the running localization
 * service and by reading the assets directly. The fixture copies the project's own resources into
 * the test's resource tree first, so an edit to a shipped table is what these tests see. The
 * device language has to be set before the service starts, because the starting language follows
 * from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "device/localization/localization_data.h"
#include "engine/resources/resources.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/common/localization_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::SystemLanguage;
using Services::Localization::LocalizationDictionaryData;
using ::testing::IsEmpty;

class ShippedTranslationsTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    CopyProjectResources("Kivo");
    CopyProjectResources("Translations");
  }

  // Goes past the service and reads the asset itself. A missing asset gives an empty set, and a
  // key that stands twice in the table counts once.
  static std::set<std::string> Keys(const char* language) {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(std::string("Translations/") + language);
    std::set<std::string> keys;
    if (!asset) return keys;
    for (const auto& entry :
         Extensions::JsonExtensions::FromJson<LocalizationDictionaryData>(asset->GetText()).Localization) {
      keys.insert(entry.Key);
    }
    return keys;
  }
};

TEST_F(ShippedTranslationsTest, EnglishAndRussianLoadAndCarryTheSameKeys) {
  Engine::SetSystemLanguage(SystemLanguage::Russian);
  auto& localization = Start();
  EXPECT_EQ(localization.GetTranslation("PlayAgain"),
            "\u0418\u0433\u0440\u0430\u0442\u044C \u0437\u0430\u043D\u043E\u0432\u043E");
  // The argument "3" has to turn up inside the translated text, so this covers the filling of
  // placeholders as well as the lookup.
  EXPECT_EQ(localization.GetTranslation("AdvertisingVia", std::vector<std::string>{"3"}),
            "\u0420\u0435\u043A\u043B\u0430\u043C\u0430 \u0447\u0435\u0440\u0435\u0437 3");
  localization.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(localization.GetTranslation("ContinuePlaying"), "Continue playing");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());

  const auto english = Keys("English");
  EXPECT_EQ(english, Keys("Russian"));
  // Equal key sets say nothing about which keys are there, and two empty sets would be equal too.
  // This list pins the keys that must exist.
  for (const char* key : {"Skill1",
                          "Skill1Description",
                          "Skill5",
                          "Skill5Description",
                          "Skill20",
                          "Skill20Description",
                          "Skill20Confirmation",
                          "PlayAgain",
                          "ContinuePlaying",
                          "AdvertisingVia",
                          "Fps",
                          "Confirm",
                          "Cancel",
                          "RateUs",
                          "Loading",
                          "Dd",
                          "Hh",
                          "Mm",
                          "Ss",
                          "Ddd",
                          "Hhh",
                          "Mmm",
                          "Sss"}) {
    EXPECT_TRUE(english.contains(key)) << key;
  }
}

TEST_F(ShippedTranslationsTest, AnyOtherDeviceLanguageGetsEnglish) {
  // Unknown stands for a device language without a table of its own.
  Engine::SetSystemLanguage(SystemLanguage::Unknown);
  EXPECT_EQ(Start().GetTranslation("PlayAgain"), "Play again");
}

}  // namespace
}  // namespace Kivo::Testing
