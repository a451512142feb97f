/*
 * Checks what loading typed records from the resource folders returns and logs when files are
 * present, missing, of another type or damaged. Each test writes its JSON files, starts the
 * application and compares the returned records with the lines captured on the error channel. The
 * first fixture runs without a logger service, so messages arrive bare. The second registers one,
 * and the same kind of message then arrives with an "[Error] " prefix.
 */
#include "framework/resources/resources_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resources/data_asset_types.h"
#include "framework/logging/logger_service.h"
#include "framework/logging/logger_settings.h"
#include "framework/services/service.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Kivo::Extensions::ResourcesExtensions;
using ::testing::ElementsAre;

// Two asset types exist so that a folder can hold files of one while the test asks for the other.
// A file states its type by this name in "$type".
struct EnemyStaticData : Engine::DataAsset {
  // The default differs from the 3 written in a test file, which tells a value that was read from
  // one that was not.
  int Reward = 1;
  ENGINE_FIELDS(Reward)
};
ENGINE_DATA_ASSET(EnemyStaticData)

struct WeaponStaticData : Engine::DataAsset {
  int Damage = 1;
  ENGINE_FIELDS(Damage)
};
ENGINE_DATA_ASSET(WeaponStaticData)

class ResourcesExtensionsTest : public FrameworkFixture {};

TEST_F(ResourcesExtensionsTest, AMissingSettingsRecordNamesTheFrameworkSettings) {
  StartApplication();
  EXPECT_EQ(ResourcesExtensions::LoadResources<Services::Logger::LoggerSettings>("Kivo/LoggerSettings"), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Resource file 'Assets/Resources/Kivo/LoggerSettings' not found. Select "
                          "'Assets/Resources/KivoSettings', enter checkbox on the service you need and click 'Kivo SDK "
                          "-> Resolve'"));
}

TEST_F(ResourcesExtensionsTest, AFolderWithoutAssetsOfTheTypeGivesTheCreateHintAndNothing) {
  // The folder is there and holds a readable file, but of another type, so the result and the hint
  // are the same as for a folder with nothing in it.
  WriteResource("Services/Enemies/Sword.json", R"({"$type": "WeaponStaticData", "Damage": 4})");
  StartApplication();
  EXPECT_TRUE(ResourcesExtensions::LoadResourcesAll<EnemyStaticData>("Services/Enemies").empty());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Resource files 'Assets/Resources/Services/Enemies' not found. Create resource file on path "
                          "'Assets/Resources/Services/Enemies'"));
}

TEST_F(ResourcesExtensionsTest, SettingsFallBackToTheRecordDefaults) {
  StartApplication();
  // LoadResources returns null for this same missing path, whereas LoadSettings hands back a
  // record with its default values. The missing file still costs one logged error.
  const auto settings = ResourcesExtensions::LoadSettings<Services::Logger::LoggerSettings>("Kivo/LoggerSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->Time);
  EXPECT_EQ(Captured().Lines(Engine::LogChannel::Error).size(), 1u);
}

class DamagedResourcesExtensionsTest : public ResourcesExtensionsTest {
 protected:
  // The files are written before the application starts and before the logger is registered, so
  // the logger's own settings are in place when it is set up. The tests match error lines from
  // their very first character, with Time switched off in those settings.
  void SetUp() override {
    WriteResource("Kivo/LoggerSettings.json", R"({"Time": false})");
    WriteResource("Kivo/BrokenSettings.json", R"({"Time": tru})");
    StartApplication();
    _container.RegisterSingle<Services::Logger::ILoggerService>(std::make_shared<Services::Logger::LoggerService>(),
                                                                Services::ServiceType::Project);
  }

  // Builds the ending of a damaged-file message. The resource is given with its extension here,
  // while the message itself names it without one. Joining through the path type keeps the
  // expected text in the platform's form.
  std::string FileNote(std::string_view resource) const {
    return " (file " + (ResourcesRoot() / resource).string() + ")";
  }

 private:
  // A member rather than a local of SetUp, so the container and its registered logger last for the
  // whole test body.
  Services::Service _container{DebugSettings(false)};
};

TEST_F(DamagedResourcesExtensionsTest, ADamagedSettingsFileIsOneLoggedErrorNamingTheFileAndTheFault) {
  const auto settings = ResourcesExtensions::LoadSettings<Services::Logger::LoggerSettings>("Kivo/BrokenSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->Date) << "the record's defaults";
  const auto errors = Captured().Lines(Engine::LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u) << errors.back();
  EXPECT_TRUE(errors[0].starts_with("[Error] Resource 'Kivo/BrokenSettings' could not be read: ")) << errors[0];
  // The parser's own description, with its position in the file, is carried into the message.
  EXPECT_NE(errors[0].find("parse error at line 1"), std::string::npos) << errors[0];
  EXPECT_TRUE(errors[0].ends_with(FileNote("Kivo/BrokenSettings.json"))) << errors[0];
}

TEST_F(DamagedResourcesExtensionsTest, DamagedFilesOfAFolderAreReportedAndTheOthersLoad) {
  WriteResource("Services/Enemies/a_good.json", R"({"$type": "EnemyStaticData", "Reward": 3})");
  WriteResource("Services/Enemies/b_bad.json", R"({"$type": "EnemyStaticData", "Reward": "lots"})");
  // This text breaks off before its end and has no "$type", yet it is reported all the same.
  WriteResource("Services/Broken/only.json", R"({"Reward": )");
  const auto enemies = ResourcesExtensions::LoadResourcesAll<EnemyStaticData>("Services/Enemies");
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->Reward, 3);
  // The total of two errors below covers both folders, so a folder whose only file is damaged logs
  // that damage without adding the create hint.
  EXPECT_TRUE(ResourcesExtensions::LoadResourcesAll<EnemyStaticData>("Services/Broken").empty());
  const auto errors = Captured().Lines(Engine::LogChannel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // For a value of the wrong kind the message names the field, the expected kind and the text
  // found.
  EXPECT_EQ(errors[0],
            "[Error] Resource 'Services/Enemies/b_bad' could not be read: 'Reward': "
            "expected an integer, found \"lots\"" +
                FileNote("Services/Enemies/b_bad.json"));
  EXPECT_TRUE(errors[1].starts_with("[Error] Resource 'Services/Broken/only' could not be read: ")) << errors[1];
}

}  // namespace
}  // namespace Kivo::Testing
