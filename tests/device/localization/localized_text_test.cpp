/*
 * Checks that label components put translations into the Text beside them and keep them up to
 * date. SetUp writes tables, settings and three prefabs; each test starts the services, or
 * deliberately does not, and then instantiates a prefab. Labels translate when they are enabled
 * and follow the service's update event until they are disabled or destroyed.
 */
#include "device/localization/localized_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/localization/localized_text_legacy.h"
#include "engine/core/event.h"
#include "engine/os/culture_info.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_template.h"
#include "engine/ui/text.h"
#include "tests/common/localization_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::SystemLanguage;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LocalizedTextTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    WriteTranslation("English", {{"PlayAgain", "Play again"}, {"City", "istanbul"}});
    WriteTranslation("Turkish", {{"PlayAgain", "Tekrar oyna"}, {"City", "istanbul"}});
    // English is not listed and is reached only as the default table, which also serves when a
    // test switches back to English.
    WriteSettings(R"({"DefaultTextAsset": "Translations/English",
      "TranslationsData": [{"SystemLanguage": "Turkish", "TextAsset": "Translations/Turkish"}]})");
    WriteLabel("Label", R"({"$type": "LocalizedText", "Key": "PlayAgain"})");
    WriteLabel("Upper", R"({"$type": "LocalizedTextLegacy", "Key": "City", "IsUpper": true})");
    WriteLabel("Plain", R"({"$type": "LocalizedTextLegacy", "Key": "City"})");
    Engine::SetSystemLanguage(SystemLanguage::English);
  }
  // One test switches to the Turkish culture, which is process-wide and would change upper-casing
  // in later tests.
  void TearDown() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture()); }

  // Puts a Text reading "as made" on the object ahead of the label component. That wording is in
  // no table, so finding it later proves that the label left the text alone.
  void WriteLabel(const char* name, const char* component) {
    WriteResource(
        std::string("Prefabs/") + name + ".json",
        std::string(
            R"({"$type": "GameObject", "name": "Label", "transform": {"$type": "RectTransform"}, "components": [)"
            R"({"$type": "Text", "Text": "as made"}, )") +
            component + "]}");
  }

  // The reference points into the new object and is valid only while that object lives. A prefab
  // without a Text would have nothing to dereference here.
  static Engine::Text& Create(const char* name) {
    auto* label = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>(std::string("Prefabs/") + name));
    return *label->GetComponent<Engine::Text>();
  }
};

TEST_F(LocalizedTextTest, ALabelShowsItsTranslationAndFollowsEveryLoadWhileEnabled) {
  auto& localization = Start();
  Engine::Text& label = Create("Label");
  EXPECT_EQ(label.GetText(), "Play again");
  localization.SetLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(label.GetText(), "Tekrar oyna");

  // Deactivating the object disables its label, which then misses the switch to English.
  // Activating it again fetches the current translation without a new event.
  label.GetGameObject().SetActive(false);
  localization.SetLanguage(SystemLanguage::English);
  EXPECT_EQ(label.GetText(), "Tekrar oyna") << "a disabled label does not follow";
  label.GetGameObject().SetActive(true);
  EXPECT_EQ(label.GetText(), "Play again") << "it catches up when enabled again";
}

TEST_F(LocalizedTextTest, ADestroyedLabelIsNoLongerUpdated) {
  auto& localization = Start();
  Engine::Text& label = Create("Label");
  Engine::Destroy(label.GetGameObject());
  // Gives the destruction a frame to take effect, so the label has dropped its subscription before
  // the next load raises the event.
  App().RunFrames(1);
  localization.SetLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(localization.OnLocalizationUpdate().Count(), 0u);
}

// Language and culture are separate: the device stays English while only the culture changes.
// Under tr_TR the small i becomes a dotted capital, U+0130, instead of a plain I. Each call
// creates a new label, so the last one picks up the culture set just before it.
TEST_F(LocalizedTextTest, TheLegacyLabelUpperCasesByTheCurrentCultureWhenAsked) {
  Start();
  EXPECT_EQ(Create("Upper").GetText(), "ISTANBUL");
  EXPECT_EQ(Create("Plain").GetText(), "istanbul");
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName("tr_TR"));
  EXPECT_EQ(Create("Upper").GetText(), "\u0130STANBUL");
}

// Only the application runs, with no services. Each of the two labels logs one error, and its text
// stays as the prefab has it instead of turning into a quoted key.
TEST_F(LocalizedTextTest, WithoutALocalizationServiceLabelsKeepTheirText) {
  StartApplication();
  EXPECT_EQ(Create("Label").GetText(), "as made");
  EXPECT_EQ(Create("Upper").GetText(), "as made");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("Project service 'ILocalizationService' not registered."),
                          HasSubstr("Project service 'ILocalizationService' not registered.")));
}

}  // namespace
}  // namespace Kivo::Testing
