/*
 * Damages one spot in a copy of a shipped settings asset, loads it, and checks that a single field
 * is affected and a single error line names it. Each case pairs an edit with a reader function
 * that turns the loaded settings into a short text, so one comparison covers the damaged field and
 * its neighbours together. The fixture copies fresh assets before a case runs, the damage is done
 * before the application starts, and the error is collected after the reader has loaded the asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ads_analytics/analytics/analytics_settings.h"
#include "ads_analytics/mediation/mediation_settings.h"
#include "device/localization/localization_settings.h"
#include "device/quality/quality_settings.h"
#include "device/social/social_settings.h"
#include "engine/core/enum.h"
#include "framework/resources/resources_extensions.h"
#include "framework/settings/kivo_settings.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::ResourcesExtensions;

// One fault brought into a shipped settings asset, and what of the asset is used.
struct SettingsFaultCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and consist of
  // letters, digits and underscores, as GoogleTest requires.
  std::string Name;
  // The shipped asset, and the text in it replaced to make the fault.
  std::string Resource;
  // An empty From leaves the text of the asset alone, for cases that only take a file away.
  std::string From;
  std::string To;
  // A shipped file taken away instead (empty: none).
  std::string Removed;
  // Loads the asset and describes the values that matter.
  std::function<std::string()> Read;
  // The complete text Read must return, including the fields the fault must not touch.
  std::string Expected;
  // The one error line, after "Resource '<Resource>', field ", without the file note.
  std::string Fault;
  // GoogleTest finds this by argument lookup and prints the case's name; without it a failing case
  // would be shown as raw bytes.
  friend void PrintTo(const SettingsFaultCase& c, std::ostream* out) { *out << c.Name; }
};

template <class TSettings>
std::shared_ptr<const TSettings> Load(const std::string& path) {
  return ResourcesExtensions::LoadSettings<TSettings>(path);
}

// The three counter flags are written without separators, so "counts 111" means that banner,
// interstitial and rewarded counting are all on.
std::string Mediation() {
  const auto settings = Load<Services::Mediation::MediationSettings>("Kivo/MediationSettings");
  return Engine::ToString(settings->MediationNetwork) + " " + Engine::ToString(settings->BannerType) + " " +
         Engine::ToString(settings->BannerPosition) + " counts " + std::to_string(settings->SendBannerAdCount) +
         std::to_string(settings->SendInterstitialAdCount) + std::to_string(settings->SendRewardedAdCount);
}

// Flags come out as 1 or 0, and two of them may stand together: "Firebase 11" is Register followed
// by CustomEvents. The nested session timeout is included because one case damages exactly that
// field.
std::string Analytics() {
  const auto settings = Load<Services::Analytics::AnalyticsSettings>("Kivo/AnalyticsSettings");
  return "AppMetrica " + std::to_string(settings->AppMetricaSettings.Register) + " " +
         settings->AppMetricaSettings.ApiKey + " " + std::to_string(settings->AppMetricaSettings.SessionTimeout) +
         ", Firebase " + std::to_string(settings->FirebaseAnalyticsSettings.Register) +
         std::to_string(settings->FirebaseAnalyticsSettings.CustomEvents) + ", Tenjin " +
         std::to_string(settings->TenjinSettings.Register);
}

// A reference that could not be resolved is written as "none", which keeps its entry visible: a
// lost file must empty the reference but leave the language in the list.
std::string Localization() {
  const auto settings = Load<Services::Localization::LocalizationSettings>("Kivo/LocalizationSettings");
  std::string text = "default " + (settings->DefaultTextAsset ? settings->DefaultTextAsset->GetPath() : "none");
  for (const auto& translation : settings->TranslationsData) {
    text += ", " + Engine::ToString(translation.SystemLanguage) + " " +
            (translation.TextAsset ? translation.TextAsset->GetPath() : "none");
  }
  return text;
}

std::string Quality() {
  const auto settings = Load<Services::Quality::QualitySettings>("Kivo/QualitySettings");
  return std::to_string(settings->SleepTimeout) + " " + std::to_string(settings->TargetFrameRate) + " " +
         Engine::ToString(settings->QualityLevel);
}

// Lists the links that survived loading, so an entry left out for its fault is simply absent from
// the text.
std::string Social() {
  const auto settings = Load<Services::Social::SocialSettings>("Kivo/SocialSettings");
  std::string text = settings->FeedbackMail;
  for (const auto& link : settings->SocialData) text += ", " + Engine::ToString(link.SocialId) + " " + link.Url;
  return text;
}

std::string Flags() {
  const auto settings = ResourcesExtensions::LoadResources<Settings::KivoSettings>("KivoSettings");
  // Loaded by a different function than the other assets, with a result that may be null, hence
  // the check before the fields are read.
  if (!settings) return "none";
  return "Analytics " + std::to_string(settings->Analytics) + " Mediation " + std::to_string(settings->Mediation) +
         " SaveLoad " + std::to_string(settings->SaveLoad);
}

class SettingsFieldFaultsTest : public FrameworkFixture, public ::testing::WithParamInterface<SettingsFaultCase> {
 protected:
  void SetUp() override {
    CopyProjectResources("Kivo");
    CopyProjectResources("Translations");
    // This asset lies directly in the resources folder and not in one of the two copied above, so
    // it needs a copy of its own.
    const auto shipped = std::filesystem::path(KIVO_SOURCE_DIR) / "resources" / "KivoSettings.json";
    std::filesystem::copy_file(shipped, ResourcesRoot() / "KivoSettings.json");
  }

  void Damage(const SettingsFaultCase& damage) const {
    if (!damage.Removed.empty()) std::filesystem::remove(ResourcesRoot() / (damage.Removed + ".json"));
    if (damage.From.empty()) return;
    const auto file = ResourcesRoot() / (damage.Resource + ".json");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string json = text.str();
    const auto at = json.find(damage.From);
    // Guards the cases against changes in the shipped assets: without the searched text no fault
    // would be made. The assertion ends only this function, which must return void for it to be
    // allowed; the test body goes on.
    ASSERT_NE(at, std::string::npos) << damage.From << " is not in the shipped " << damage.Resource;
    // Only the first occurrence is replaced, so From has to be long enough to hit the intended
    // field first. Quotes around a name keep it from matching inside a longer one.
    WriteResource(damage.Resource + ".json", json.replace(at, damage.From.size(), damage.To));
  }

  std::string FileNote(const std::string& resource) const {
    return " (file " + (ResourcesRoot() / (resource + ".json")).string() + ")";
  }
};

TEST_P(SettingsFieldFaultsTest, OneFaultCostsOnlyItsFieldWithOneLineNamingTheFileAndTheField) {
  const auto& damage = GetParam();
  Damage(damage);
  StartApplication();
  // The reader does the loading, so it has to run before the error lines are fetched.
  EXPECT_EQ(damage.Read(), damage.Expected);
  const auto errors = Captured().Lines(Engine::LogChannel::Error);
  // Exactly one line: a second would mean that the fault spread to another field or was reported
  // twice.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Resource '" + damage.Resource + "', field " + damage.Fault + FileNote(damage.Resource));
}

// In the first case the position falls to its default TopCenter while the network and counters
// keep their shipped values; in the second the unknown member is ignored, so the network falls to
// Fake. Where default and shipped value agree, as with the session timeout of 10 or the frame rate
// of 120, the error line is what shows the fault. DebugCanceledEvents is not in the reader's text
// at all. 1e12 is a whole number but exceeds the 32-bit int maximum of 2147483647. Indices such as
// SocialData[1] count from zero in the asset's array.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsFieldFaultsTest,
    ::testing::Values(
        // Before, each of these put the whole asset back to its defaults: the fake ad
        // network without counters, no analytics provider, keys in quotes.
        SettingsFaultCase{"MediationValueTypo", "Kivo/MediationSettings", R"("BottomCenter")", R"("BottomCentre")",
                          "", Mediation, "CAS AdaptiveBanner TopCenter counts 111",
                          R"('BannerPosition': expected a member name, found "BottomCentre"; the field keeps its default)"},
        SettingsFaultCase{"MediationMisspeltName", "Kivo/MediationSettings", R"("MediationNetwork")",
                          R"("MediatonNetwork")", "", Mediation, "Fake AdaptiveBanner BottomCenter counts 111",
                          "'MediatonNetwork': MediationSettings has no such field; the member is ignored"},
        SettingsFaultCase{"AnalyticsNestedField", "Kivo/AnalyticsSettings", R"("SessionTimeout": 10)",
                          R"("SessionTimeout": "10s")", "", Analytics,
                          "AppMetrica 1 00000000-0000-4000-8000-000000000000 10, Firebase 11, Tenjin 1",
                          R"('AppMetricaSettings.SessionTimeout': expected an integer, found "10s"; )"
                          "the field keeps its default"},
        SettingsFaultCase{"AnalyticsFlag", "Kivo/AnalyticsSettings", R"("DebugCanceledEvents": false)",
                          R"("DebugCanceledEvents": "no")", "", Analytics,
                          "AppMetrica 1 00000000-0000-4000-8000-000000000000 10, Firebase 11, Tenjin 1",
                          R"('DebugCanceledEvents': expected a boolean, found "no"; the field keeps its default)"},
        SettingsFaultCase{"LocalizationMissingTranslation", "Kivo/LocalizationSettings", "", "",
                          "Translations/Russian", Localization,
                          "default Translations/English, English Translations/English, Russian none",
                          "'TranslationsData[1].TextAsset': no TextAsset at 'Translations/Russian'; "
                          "the reference is left empty"},
        SettingsFaultCase{"LocalizationLanguageTypo", "Kivo/LocalizationSettings", R"("DefaultSystemLanguage": "English")",
                          R"("DefaultSystemLanguage": "Engish")", "", Localization,
                          "default Translations/English, English Translations/English, Russian Translations/Russian",
                          R"('DefaultSystemLanguage': expected a member name, found "Engish"; )"
                          "the field keeps its default"},
        SettingsFaultCase{"QualityOutOfRange", "Kivo/QualitySettings", R"("TargetFrameRate": 120)",
                          R"("TargetFrameRate": 1e12)", "", Quality, "-1 120 Medium",
                          "'TargetFrameRate': expected an integer, found 1000000000000.0; "
                          "the field keeps its default"},
        SettingsFaultCase{"SocialLinkNoObject", "Kivo/SocialSettings", R"("SocialData": [])",
                          R"("SocialData": [{"SocialId": "Discord", "Url": "https://discord.example"}, "YouTube"])", "",
                          Social, "feedback@example.com, Discord https://discord.example",
                          R"('SocialData[1]': expected an object, found "YouTube"; the entry is left out)"},
        SettingsFaultCase{"KivoSettingsFlag", "KivoSettings", R"("Analytics": true)", R"("Analytics": 1)", "", Flags,
                          "Analytics 0 Mediation 1 SaveLoad 1",
                          "'Analytics': expected a boolean, found 1; the field keeps its default"}),
    [](const auto& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace Kivo::Testing
