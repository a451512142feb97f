/*
 * Checks how the localization service chooses a language, loads its table, looks up texts and
 * reports damaged data. A stored language takes precedence over the device's, and one without a
 * usable table gives way to the default, which is then stored in its place. Tests write tables and
 * settings first, since the service reads the settings as it starts, and use Restart to see what
 * survives a launch. Many also subscribe to the update event, which is raised after a successful
 * load and not after a failed one.
 */
#include "device/localization/localization_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/os/system_language.h"
#include "engine/prefs/player_prefs.h"
#include "persistence/preferences/preferences_service.h"
#include "persistence/translations/localization_extensions.h"
#include "tests/common/localization_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Engine::SystemLanguage;
using Extensions::LocalizationExtensions;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LocalizationServiceTest : public LocalizationFixture {
 protected:
  // English serves both as the default table and as a listed language. Tests that need other data
  // overwrite these files before they start the services.
  void SetUp() override {
    WriteTranslation("English", {{"PlayAgain", "Play again"}, {"AdvertisingVia", "Advertising in {0}"}});
    WriteTranslation("French", {{"PlayAgain", "Rejouer"}, {"AdvertisingVia", "Publicit\u00E9 dans {0}"}});
    WriteSettings(R"({"Debug": true, "DefaultTextAsset": "Translations/English",
      "TranslationsData": [{"SystemLanguage": "English", "TextAsset": "Translations/English"},
                           {"SystemLanguage": "French", "TextAsset": "Translations/French"}]})");
  }

  // Reads the preference directly under the default key, so the check does not depend on what the
  // service says about itself.
  std::string Stored() { return PlayerPrefs::GetString("LocalizationSettings"); }
};

TEST_F(LocalizationServiceTest, AFirstStartLoadsTheDevicesLanguageAndStoresIt) {
  Engine::SetSystemLanguage(SystemLanguage::French);
  auto& localization = Start();
  EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Rejouer");
  EXPECT_EQ(Stored(), "French");
  EXPECT_TRUE(Captured().Contains("Load localization 'French'"));
}

// Thai has no table, so English is loaded and stored. From then on English counts as the stored
// choice: switching the device to French before the restart changes nothing.
TEST_F(LocalizationServiceTest, ADeviceLanguageWithoutTranslationGetsTheDefaultWhichLaterStartsKeep) {
  Engine::SetSystemLanguage(SystemLanguage::Thai);
  EXPECT_EQ(Start().GetTranslation("PlayAgain"), "Play again");
  EXPECT_EQ(Stored(), "English");
  Engine::SetSystemLanguage(SystemLanguage::French);
  EXPECT_EQ(Restart().GetTranslation("PlayAgain"), "Play again");
}

TEST_F(LocalizationServiceTest, AChosenLanguageIsStoredAndWinsOverTheDeviceAfterARestart) {
  Engine::SetSystemLanguage(SystemLanguage::English);
  Start().SetLanguage(SystemLanguage::French);
  EXPECT_EQ(Stored(), "French");
  auto& restarted = Restart();
  EXPECT_EQ(restarted.GetLanguage(), SystemLanguage::French);
  EXPECT_EQ(restarted.GetTranslation("PlayAgain"), "Rejouer");
}

// The language stored is the one actually loaded, not the one asked for.
TEST_F(LocalizationServiceTest, ChoosingALanguageWithoutTranslationLoadsAndStoresTheDefault) {
  Engine::SetSystemLanguage(SystemLanguage::French);
  auto& localization = Start();
  localization.SetLanguage(SystemLanguage::German);
  EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Play again");
  EXPECT_EQ(Stored(), "English");
}

// The quotes make a missing text visible on screen without logging an error. Arguments make no
// difference to that, and an empty key returns an empty text rather than a pair of quotes.
TEST_F(LocalizationServiceTest, KeysTheTableLacksComeBackInSingleQuotes) {
  auto& localization = Start();
  EXPECT_EQ(localization.GetTranslation("Skill7Description"), "'Skill7Description'");
  EXPECT_EQ(localization.GetTranslation("Skill7", std::vector<std::string>{"3"}), "'Skill7'");
  EXPECT_EQ(localization.GetTranslation(""), "");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(LocalizationServiceTest, ArgumentsFillThePlaceholders) {
  Engine::SetSystemLanguage(SystemLanguage::English);
  Start();
  EXPECT_EQ(LocalizationExtensions::ToLocalization("AdvertisingVia", 3), "Advertising in 3");
  EXPECT_EQ(LocalizationExtensions::ToLocalization("AdvertisingVia", 2.5f), "Advertising in 2.5");
  EXPECT_EQ(LocalizationExtensions::ToLocalization("PlayAgain", 3), "Play again") << "unused arguments are ignored";
}

// With one argument there is nothing for {1}, and the last brace is never closed. The raw text is
// shown instead of failing, and the single error names the key so that the translation can be
// found.
TEST_F(LocalizationServiceTest, ATranslationThatIsNoFormatTextForItsArgumentsIsShownAsItStands) {
  WriteTranslation("English", {{"Broken", "{1} left {"}});
  Start();
  EXPECT_EQ(LocalizationExtensions::ToLocalization("Broken", 3), "{1} left {");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(HasSubstr("'Broken'")));
}

TEST_F(LocalizationServiceTest, EveryLoadRaisesTheUpdateEvent) {
  auto& localization = Start();
  int updates = 0;
  // Subscribing after Start leaves the first load out of the count, so two switches give exactly
  // 2.
  localization.OnLocalizationUpdate().Subscribe(Engine::Action<>{[&] { ++updates; }});
  localization.SetLanguage(SystemLanguage::French);
  localization.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(updates, 2);
}

// Entries are taken in order until the repeated key stops the load. "Before" and the first
// "PlayAgain" stay in use, while "After" is never reached and comes back in quotes. Unlike an
// unreadable table, this one does replace part of what is shown, yet it raises no event.
TEST_F(LocalizationServiceTest, AKeyTwiceKeepsTheEntriesBeforeItAndRaisesNoEvent) {
  WriteTranslation("French",
                   {{"Before", "avant"}, {"PlayAgain", "Rejouer"}, {"PlayAgain", "Encore"}, {"After", "apr\u00E8s"}});
  Engine::SetSystemLanguage(SystemLanguage::English);
  auto& localization = Start();
  int updates = 0;
  localization.OnLocalizationUpdate().Subscribe(Engine::Action<>{[&] { ++updates; }});
  Captured().Clear();
  localization.SetLanguage(SystemLanguage::French);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(AllOf(HasSubstr("'French'"), HasSubstr("'PlayAgain'"))));
  EXPECT_EQ(localization.GetTranslation("Before"), "avant");
  EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Rejouer");
  EXPECT_EQ(localization.GetTranslation("After"), "'After'");
  EXPECT_EQ(updates, 0);
}

// The texts are, in order: an array cut off before its end, an object where the array belongs, a
// number as a key, an array at the top level, an empty file, and brackets nested 300 deep. Each
// must give one error and leave the English table in use, so reading has to succeed before the old
// table is given up.
TEST_F(LocalizationServiceTest, AnUnreadableTableLeavesThePreviousOneAndRaisesNoEvent) {
  const std::string tooDeep = R"({"Localization": )" + std::string(300, '[') + std::string(300, ']') + "}";
  const std::string damaged[] = {R"({"Localization": [{"Key": "PlayAgain", "Value": "Rejouer"})",
                                 R"({"Localization": {"Key": "PlayAgain"}})",
                                 R"({"Localization": [{"Key": 5, "Value": "Rejouer"}]})",
                                 R"([])",
                                 "",
                                 tooDeep};
  Engine::SetSystemLanguage(SystemLanguage::English);
  for (const std::string& text : damaged) {
    WriteResource("Translations/French.json", text);
    auto& localization = Restart();
    int updates = 0;
    localization.OnLocalizationUpdate().Subscribe(Engine::Action<>{[&] { ++updates; }});
    Captured().Clear();
    localization.SetLanguage(SystemLanguage::French);
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(HasSubstr("'French' failed to load"))) << text;
    EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Play again") << text;
    EXPECT_EQ(updates, 0) << text;
    // A stored language would win over the device's at the next Restart. Clearing the preferences
    // lets each pass begin in English again.
    PlayerPrefs::DeleteAll();
  }
}

// The default leads whatever its place in the list: French, English, Russian is offered as
// English, French, Russian, with English not repeated. Without a default table the default
// language is not offered at all.
TEST_F(LocalizationServiceTest, TheLanguagesOnOfferAreThoseWithATableEachOnceTheDefaultFirst) {
  WriteTranslation("Russian", {{"PlayAgain", "\u0417\u0430\u043D\u043E\u0432\u043E"}});
  WriteSettings(R"({"DefaultSystemLanguage": "English", "DefaultTextAsset": "Translations/English",
      "TranslationsData": [{"SystemLanguage": "French", "TextAsset": "Translations/French"},
                           {"SystemLanguage": "English", "TextAsset": "Translations/English"},
                           {"SystemLanguage": "Russian", "TextAsset": "Translations/Russian"}]})");
  EXPECT_THAT(Start().GetLanguages(),
              ElementsAre(SystemLanguage::English, SystemLanguage::French, SystemLanguage::Russian));

  WriteSettings(R"({"TranslationsData": [{"SystemLanguage": "French", "TextAsset": "Translations/French"}]})");
  EXPECT_THAT(Restart().GetLanguages(), ElementsAre(SystemLanguage::French)) << "no default table, no default";
}

// The unreadable PrefsKey falls back to its default, under which French was stored. These settings
// list no French table, so the default translation is loaded and English replaces French in the
// preferences.
TEST_F(LocalizationServiceTest, AFieldOfTheWrongTypeIsReportedAndTheRestOfTheSettingsServes) {
  WriteSettings(R"({"PrefsKey": 5, "DefaultTextAsset": "Translations/English"})");
  StartApplication();
  // Has to come between StartApplication and StartServices, because the service reads the stored
  // language while it starts.
  PlayerPrefs::SetString("LocalizationSettings", "French");
  auto& localization = StartServices();
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(AllOf(HasSubstr("Kivo/LocalizationSettings"), HasSubstr("field 'PrefsKey'"))));
  EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Play again") << "the default translation, not keys in quotes";
  EXPECT_EQ(Stored(), "English") << "under the default key, as for any language without a translation";
}

// No German table is ever written, so the entry points at nothing. The stored German gives way to
// the default, and German is missing from the languages on offer, while English stays usable.
TEST_F(LocalizationServiceTest, AMissingTranslationCostsOnlyItsLanguage) {
  WriteSettings(R"({"DefaultTextAsset": "Translations/English", "TranslationsData": [
      {"SystemLanguage": "English", "TextAsset": "Translations/English"},
      {"SystemLanguage": "German", "TextAsset": "Translations/German"}]})");
  StartApplication();
  PlayerPrefs::SetString("LocalizationSettings", "German");
  auto& localization = StartServices();
  EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Play again");
  EXPECT_THAT(localization.GetLanguages(), ElementsAre(SystemLanguage::English));
}

TEST_F(LocalizationServiceTest, SettingsNamingAMissingTranslationAreReported) {
  WriteSettings(R"({"DefaultTextAsset": "Translations/English",
      "TranslationsData": [{"SystemLanguage": "German", "TextAsset": "Translations/German"}]})");
  Start();
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ::testing::Contains(AllOf(HasSubstr("Kivo/LocalizationSettings"), HasSubstr("Translations/German"))));
}

// The service is built by hand, with no preferences registered. It then goes by the device's
// language and leaves the key unwritten.
TEST_F(LocalizationServiceTest, WithoutPreferencesTheDeviceLanguageServesAndNothingIsStored) {
  Engine::SetSystemLanguage(SystemLanguage::French);
  StartApplication();
  Services::Localization::LocalizationService localization;
  // Inject has to precede InitAsync, which works with whatever services were found. The task is
  // detached and not awaited, so the translation checked next must already be loaded when the call
  // returns.
  localization.Inject();
  static_cast<Services::IService&>(localization).InitAsync().Detach();
  EXPECT_EQ(localization.GetTranslation("PlayAgain"), "Rejouer");
  EXPECT_FALSE(PlayerPrefs::HasKey("LocalizationSettings"));
}

}  // namespace
}  // namespace Kivo::Testing
