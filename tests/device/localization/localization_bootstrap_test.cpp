/*
 * Boots a whole project in Russian and checks that localization, numbers and date formatting work
 * together through their extension functions. SetUp writes the scene and the flags and sets the
 * culture, the test sets the device language, and loading the scene then registers the services.
 * The culture decides the number format while the device language picks the translation table, so
 * both have to be Russian before the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "composition/bootstrap/project_behaviour_base.h"
#include "engine/os/culture_info.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "persistence/date_time/date_time_extensions.h"
#include "persistence/numbers/numbers_extensions.h"
#include "persistence/translations/localization_extensions.h"
#include "tests/common/localization_fixture.h"

namespace Kivo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A global, because the scene loader creates the component and the test holds no pointer to it.
// SetUp resets it so that one test cannot see another's start.
bool g_postAwake = false;

class TranslatingProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void PostAwake() override { g_postAwake = true; }
};
ENGINE_COMPONENT(TranslatingProjectBehaviour)

class LocalizationBootstrapTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    g_postAwake = false;
    CopyProjectResources("Kivo");
    CopyProjectResources("Translations");
    WriteResource("Scenes/Boot.json", R"({"$type": "Scene", "objects": [
      {"name": "ProjectContext", "components": [{"$type": "TranslatingProjectBehaviour"}]}]})");
    WriteResource("KivoSettings.json", R"({"Debug": true, "Localization": true, "Numbers": true, "DateTime": true})");
    // Gives numbers a decimal comma. The culture is process-wide state, so TearDown puts the
    // invariant one back for the tests that follow.
    Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName("ru_RU"));
  }
  void TearDown() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture()); }

  // Keeps the registration lines in log order, so callers can match the exact sequence.
  std::vector<std::string> Registrations() {
    std::vector<std::string> lines;
    for (const auto& line : Captured().Lines()) {
      if (line.find("registered. Count services") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

// Only three services are switched on by name; the rest of the list comes from flags left at their
// defaults. Logger and CoroutineRunner come first, and the others follow alphabetically.
TEST_F(LocalizationBootstrapTest, TheFlagsRegisterTheServicesInTheTablesOrderAndTheyServeTheStart) {
  Engine::SetSystemLanguage(Engine::SystemLanguage::Russian);
  StartApplication();
  Engine::SceneManager::LoadScene("Boot");
  // PostAwake not having run would make the checks below meaningless, so the test stops here in
  // that case.
  ASSERT_TRUE(g_postAwake);
  EXPECT_THAT(Registrations(), ElementsAre(HasSubstr("'LoggerService'"), HasSubstr("'CoroutineRunnerService'"),
                                           HasSubstr("'DateTimeService'"), HasSubstr("'EventBusService'"),
                                           HasSubstr("'FactoryService'"), HasSubstr("'LocalizationService'"),
                                           HasSubstr("'NumbersService'"), HasSubstr("'PreferencesService'")));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());

  EXPECT_EQ(Extensions::LocalizationExtensions::ToLocalization("ContinuePlaying"),
            "\u041F\u0440\u043E\u0434\u043E\u043B\u0436\u0438\u0442\u044C \u0438\u0433\u0440\u0443");
  // 1234567 is shortened to 1.23 million, and the culture turns the point into a comma.
  EXPECT_EQ(Extensions::NumbersExtensions::ToNumsFormat(1234567.0), "1,23M");
  // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a unit that is swapped or
  // dropped shows up. The hours, minutes and seconds are padded to two digits, the days are not.
  EXPECT_EQ(
      Extensions::DateTimeExtensions::ToTimeFormatLocalization(90061, Services::DateTime::FormatLocalization::Short),
      "1\u0434 01\u0447 01\u043C 01\u0441");
}

}  // namespace
}  // namespace Kivo::Testing
