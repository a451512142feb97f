#include "framework/resources/resources_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resources/data_asset_types.h"
#include "framework/logging/logger_settings.h"
#include "tests/framework/support/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Kivo::Extensions::ResourcesExtensions;
using ::testing::ElementsAre;

struct EnemyStaticData : Engine::DataAsset {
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
  WriteResource("Services/Enemies/Sword.json", R"({"$type": "WeaponStaticData", "Damage": 4})");
  StartApplication();
  EXPECT_TRUE(ResourcesExtensions::LoadResourcesAll<EnemyStaticData>("Services/Enemies").empty());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Resource files 'Assets/Resources/Services/Enemies' not found. Create resource file on path "
                          "'Assets/Resources/Services/Enemies'"));
}

TEST_F(ResourcesExtensionsTest, SettingsFallBackToTheRecordDefaults) {
  StartApplication();
  const auto settings = ResourcesExtensions::LoadSettings<Services::Logger::LoggerSettings>("Kivo/LoggerSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->Time);
  EXPECT_EQ(Captured().Lines(Engine::LogChannel::Error).size(), 1u);
}

}  // namespace
}  // namespace Kivo::Testing
