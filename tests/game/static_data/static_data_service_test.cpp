/*
 * Builds the static data service over resource files that a test writes and checks what it holds
 * and what it logs. The service reads its files while it is constructed, so the files come first,
 * then the service, then the lookups. Settings are single records; the catalogues for windows,
 * skills, players and enemies map an id to a record. Bad input does not throw: it gives a null or
 * a left-out record and an error line, so most tests compare the captured log along with the data.
 * The last test runs the same service over the shipped files.
 */
#include "game/static_data/static_data_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/backends/backends.h"
#include "engine/resources/resources.h"
#include "game/data/localization_constants.h"
#include "game/services/skills/skill_table.h"
#include "game/static_data/records/bomb_per_sec_static_data.h"
#include "game/static_data/records/bomb_radius_static_data.h"
#include "game/static_data/static_data_extensions.h"
#include "tests/common/framework_fixture.h"
#include "tests/game/support/shipped_skills.h"
#include "tests/game/support/translation_table.h"

namespace App::Testing {
namespace {

using namespace Scripts::Data;
using namespace Scripts::Services::StaticData;
using Engine::LogChannel;
using Scripts::Services::Skills::SkillRow;
using Scripts::Services::Skills::SkillTable;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class StaticDataServiceTest : public Kivo::Testing::FrameworkFixture {
 protected:
  // Starts the application but builds no service, since each test has to write its files before
  // that.
  void SetUp() override { StartApplication(); }

  static std::string Skill(const std::string& type, const std::string& id, const std::string& skillType,
                           const std::string& more = "") {
    // Whatever is in `more` goes in before the closing brace and so has to begin with a comma: `,
    // "MaxValue": 2.5` adds one field after the price.
    return R"({"$type": ")" + type + R"(", "SkillId": ")" + id + R"(", "SkillType": ")" + skillType +
           R"(", "Price": 10)" + more + "}";
  }

  // Every catalogue folder holds one record, so only what a test adds is reported.
  void WriteOneOfEach() {
    WriteResource("Services/WindowStaticData/GameHUD.json", R"({"WindowId": "GameHUD"})");
    // The skill record names its class in "$type", because skills of different kinds have
    // different classes; the other three records here do without it.
    WriteResource("Services/SkillStaticData/Skill1.json", Skill("BombPerSecStaticData", "Skill1", "BombPerSec"));
    WriteResource("Services/PlayerStaticData/Varnokel.json", R"({"PlayerId": "Varnokel"})");
    WriteResource("Services/EnemyStaticData/ZorbelZorbla.json", R"({"EnemyId": "ZorbelZorbla"})");
  }

  void WriteSettings() {
    for (const char* name : {"UISettings", "StatisticsSettings", "CurrencySettings", "SkillsSettings"}) {
      WriteResource(std::string("Services/") + name + ".json", R"({"Debug": true})");
    }
    // One id is written by name and the other by number, so that both ways of writing an enum are
    // read; 1 has to come out as ZorbelZorbla.
    WriteResource("Services/SpawnerSettings.json", R"({"PlayerId": "Varnokel", "EnemyId": 1})");
  }

  // Returns the ids in the order of the catalogue, so a comparison with ElementsAre checks the
  // order too. On the way it checks that each record sits under its own id.
  static std::vector<SkillId> SkillIds(const StaticDataService& service) {
    std::vector<SkillId> ids;
    for (const auto& [id, record] : service.Skills()) {
      EXPECT_EQ(record->SkillId, id);
      ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(StaticDataServiceTest, CataloguesComeOutInAscendingIdOrderWhateverTheFileOrder) {
  WriteOneOfEach();
  // Overwrites the file of Skill1 with the id Skill3: the id comes from the content and not from
  // the file name. Read by path, the ids come as 3, 1, 2, the last from a subfolder, and have to
  // be listed as 1, 2, 3.
  WriteResource("Services/SkillStaticData/Skill1.json", Skill("BombPerSecStaticData", "Skill3", "BombPerSec"));
  WriteResource("Services/SkillStaticData/b.json", Skill("BombPerSecStaticData", "Skill1", "BombPerSec"));
  WriteResource("Services/SkillStaticData/c/a.json", Skill("BombPerSecStaticData", "Skill2", "BombPerSec"));
  WriteResource("Services/WindowStaticData/a.json", R"({"WindowId": "Menu"})");
  WriteResource("Services/WindowStaticData/b.json", R"({"WindowId": "Confirmation"})");
  WriteSettings();
  StaticDataService service;
  EXPECT_THAT(SkillIds(service), ElementsAre(SkillId::Skill1, SkillId::Skill2, SkillId::Skill3));
  std::vector<WindowId> windows;
  for (const auto& entry : service.Windows()) windows.push_back(entry.first);
  // Ordered by the number of the id and not by its name: GameHUD is 101 and comes last, though its
  // file and its name sort before Menu.
  EXPECT_THAT(windows, ElementsAre(WindowId::Confirmation, WindowId::Menu, WindowId::GameHUD));
  EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
}

TEST_F(StaticDataServiceTest, SettingsAndRecordsCarryTheirFilesValuesAndTheRestOfTheirDefaults) {
  WriteOneOfEach();
  WriteSettings();
  // Replaces the file that WriteSettings has just written, so it has to come after that call.
  WriteResource("Services/SkillsSettings.json", R"({"BombPerZorbel": 3})");
  WriteResource("Services/SkillStaticData/Skill3.json",
                Skill("BombRadiusStaticData", "Skill3", "BombRadius", R"(, "MaxValue": 2.5)"));
  WriteResource("Services/EnemyStaticData/ZorbelZorbla.json", R"({"EnemyId": "ZorbelZorbla", "Speed": 3.5})");
  StaticDataService service;

  ASSERT_NE(service.SkillsSettings(), nullptr);
  // The file does not give this value, so the 1 is the default of the class, next to the 3 that
  // was read.
  EXPECT_EQ(service.SkillsSettings()->BombPerSec, 1);
  EXPECT_EQ(service.SkillsSettings()->BombPerZorbel, 3);
  EXPECT_EQ(service.SpawnerSettings()->PlayerId, PlayerId::Varnokel);
  EXPECT_EQ(service.SpawnerSettings()->EnemyId, EnemyId::ZorbelZorbla);
  EXPECT_TRUE(service.UISettings()->Debug);
  EXPECT_TRUE(service.StatisticsSettings()->Debug);
  EXPECT_TRUE(service.CurrencySettings()->Debug);

  // A lookup by skill id gives the common base type. The cast succeeds only if "$type" chose the
  // class of the object.
  const auto radius = std::dynamic_pointer_cast<const BombRadiusStaticData>(service.GetStaticData(SkillId::Skill3));
  ASSERT_NE(radius, nullptr);
  EXPECT_EQ(radius->SkillType, SkillType::BombRadius);
  EXPECT_EQ(radius->Price, 10.0);
  // StartValue and GrowthFactor are not in the file and keep their defaults; MaxValue between them
  // is the 2.5 that was written.
  EXPECT_EQ(radius->StartValue, 0.1f);
  EXPECT_EQ(radius->MaxValue, 2.5f);
  EXPECT_EQ(radius->GrowthFactor, 0.9f);
  EXPECT_EQ(service.GetStaticData(EnemyId::ZorbelZorbla)->Speed, 3.5f);
  EXPECT_EQ(service.GetStaticData(PlayerId::Varnokel)->PlayerId, PlayerId::Varnokel);
}

TEST_F(StaticDataServiceTest, AnIdNotInItsCatalogueIsAnErrorLineAndNoRecord) {
  WriteOneOfEach();
  WriteSettings();
  StaticDataService service;
  // The lookups are overloads on the id's type, so each is wrapped in a function to fit one table.
  // The cases cover a real id without a record, a number outside the enum, and None.
  const struct {
    std::function<bool()> FindsNothing;
    const char* Line;
  } cases[] = {
      {[&] { return service.GetStaticData(WindowId::RateUs) == nullptr; }, "Not found static data by 'RateUs'"},
      {[&] { return service.GetStaticData(static_cast<SkillId>(42)) == nullptr; }, "Not found static data by '42'"},
      {[&] { return service.GetStaticData(PlayerId::None) == nullptr; }, "Not found static data by 'None'"},
      {[&] { return service.GetStaticData(EnemyId::None) == nullptr; }, "Not found static data by 'None'"},
  };
  for (const auto& test : cases) {
    // Cleared for each case, so that the comparison below proves one line per failed lookup and no
    // more.
    Captured().Clear();
    EXPECT_TRUE(test.FindsNothing()) << test.Line;
    EXPECT_THAT(Captured().Lines(LogChannel::Error), ElementsAre(test.Line));
  }
}

TEST_F(StaticDataServiceTest, AMissingSettingsRecordOrAnEmptyCatalogueIsReportedByTheLoader) {
  WriteResource("Services/SkillStaticData/Skill1.json", Skill("BombPerSecStaticData", "Skill1", "BombPerSec"));
  // A folder that exists but is empty is reported with the same words as one that does not exist.
  std::filesystem::create_directories(ResourcesRoot() / "Services/EnemyStaticData");
  StaticDataService service;
  EXPECT_EQ(service.UISettings(), nullptr);
  EXPECT_EQ(service.SpawnerSettings(), nullptr);
  EXPECT_THAT(service.Enemies(), IsEmpty());
  EXPECT_THAT(service.Windows(), IsEmpty());
  // The one catalogue with a file loads as usual, in spite of the failures around it.
  EXPECT_EQ(service.Skills().size(), 1u);
  const auto errors = Captured().Lines(LogChannel::Error);
  // Five settings records and three catalogues: windows, players and enemies.
  ASSERT_EQ(errors.size(), 8u);
  // Settings are read before catalogues: UISettings is the first to be reported and the enemies
  // are the last.
  EXPECT_EQ(errors[0],
            "Resource file 'Assets/Resources/Services/UISettings' not found. Create resource file on path "
            "'Assets/Resources/Services/UISettings'");
  EXPECT_EQ(errors[7],
            "Resource files 'Assets/Resources/Services/EnemyStaticData' not found. Create resource file on path "
            "'Assets/Resources/Services/EnemyStaticData'");
}

TEST_F(StaticDataServiceTest, DamagedCatalogueFilesAreReportedAndTheOthersKept) {
  WriteOneOfEach();
  WriteSettings();
  // Each case adds one bad file to a good set: an unknown class, text that breaks off, a string
  // where a number belongs, and an id used twice, once given by name and once by number, where 101
  // is GameHUD.
  const struct {
    const char* File;
    std::string Content;
    const char* Line;
  } cases[] = {
      {"Services/SkillStaticData/Unknown.json", Skill("HealingStaticData", "Skill7", "BombPerSec"),
       "Resource 'Services/SkillStaticData/Unknown' could not be read: unknown record type 'HealingStaticData'"},
      {"Services/SkillStaticData/Broken.json", R"({"$type": "BombPerSecStaticData", "SkillId": )",
       "Resource 'Services/SkillStaticData/Broken' could not be read"},
      {"Services/SkillStaticData/WrongType.json",
       Skill("BombPerSecStaticData", "Skill8", "BombPerSec", R"(, "BombPerSec": "x")"),
       "Resource 'Services/SkillStaticData/WrongType' could not be read"},
      {"Services/SkillStaticData/Skill1b.json", Skill("BombCooldownStaticData", "Skill1", "BombCooldown"),
       "Static data 'Services/SkillStaticData/Skill1b' has the id 'Skill1' of 'Services/SkillStaticData/Skill1' and "
       "is left out"},
      {"Services/WindowStaticData/Second.json", R"({"WindowId": 101})",
       "Static data 'Services/WindowStaticData/Second' has the id 'GameHUD' of 'Services/WindowStaticData/GameHUD' "
       "and is left out"},
  };
  for (const auto& test : cases) {
    WriteResource(test.File, test.Content);
    // Drops the resources loaded in the round before, so that this round's service reads the
    // folder with the new file in it.
    Engine::Resources::UnloadAll();
    Captured().Clear();
    StaticDataService service;
    // One line and no other: the good files beside the bad one must not be reported.
    EXPECT_THAT(Captured().Lines(LogChannel::Error), ElementsAre(HasSubstr(test.Line))) << test.File;
    EXPECT_THAT(SkillIds(service), ElementsAre(SkillId::Skill1)) << test.File;
    // Skill1b holds a record of another class under the same id, so the class shows that the
    // record read first was kept.
    EXPECT_NE(std::dynamic_pointer_cast<const BombPerSecStaticData>(service.GetStaticData(SkillId::Skill1)), nullptr);
    EXPECT_EQ(service.Windows().size(), 1u);
    // Leaves the good set as it was, so that the next case is not judged by this one's file.
    std::filesystem::remove(ResourcesRoot() / test.File);
  }
}

TEST_F(StaticDataServiceTest, TheExtensionsAskTheRegisteredService) {
  WriteOneOfEach();
  WriteSettings();
  // No container exists yet: the lookup has to give null and an error line instead of failing
  // hard.
  EXPECT_EQ(StaticDataExtensions::GetStaticData(SkillId::Skill1), nullptr);
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre("Project service 'IStaticDataService' not registered. Register the service "
                          "'IStaticDataService'"));
  // The extensions reach the service through this container, with no reference handed to them, so
  // it has to stay alive for the lookups below.
  Kivo::Services::Service container(DebugSettings(false));
  auto service = std::make_shared<StaticDataService>();
  container.RegisterSingle<IStaticDataService>(service, Kivo::Services::ServiceType::Project);
  Captured().Clear();
  // Both sides must be the same object, not two equal records.
  EXPECT_EQ(StaticDataExtensions::GetStaticData(SkillId::Skill1), service->GetStaticData(SkillId::Skill1));
  EXPECT_EQ(StaticDataExtensions::GetStaticData(WindowId::GameHUD)->WindowId, WindowId::GameHUD);
  EXPECT_EQ(StaticDataExtensions::GetStaticData(PlayerId::Varnokel)->PlayerId, PlayerId::Varnokel);
  EXPECT_EQ(StaticDataExtensions::GetStaticData(EnemyId::None), nullptr);
  // The only line since the log was cleared: the three lookups that found a record logged nothing.
  EXPECT_THAT(Captured().Lines(LogChannel::Error), ElementsAre("Not found static data by 'None'"));
}

// The catalogue the game ships: every file reads, each record of the class that its
// kind's row of the skill table names, with an icon, a sound, a price and its title and
// description in every language.
TEST_F(StaticDataServiceTest, TheShippedSkillCatalogueReadsWithoutErrors) {
  // The records refer to icons and sounds, which are checked below, so those folders are copied
  // along and the backends installed before the service is built.
  for (const char* folder : {"Services", "Prefabs", "Sprites", "Sounds"}) CopyProjectResources(folder);
  Engine::Backends::InstallAll(App(), false);
  StaticDataService service;
  // A file that could not be read or that repeats an id would leave the catalogue short of this
  // number.
  EXPECT_EQ(service.Skills().size(), ShippedSkills().size());
  const TranslationTable languages[] = {TranslationTable(Engine::SystemLanguage::English),
                                        TranslationTable(Engine::SystemLanguage::Russian)};
  std::set<SkillType> kinds;
  for (const auto& [id, record] : service.Skills()) {
    const std::string name = Engine::ToString(id);
    kinds.insert(record->SkillType);
    const SkillRow* row = SkillTable::Find(record->SkillType);
    // Stops the test here when there is no row, because the next line uses it.
    ASSERT_NE(row, nullptr) << name;
    // Make is tried at level 0 and gives null when the record is not of the class the row expects,
    // so a wrong "$type" in a shipped file shows up here.
    EXPECT_NE(row->Make(record, 0, {}), nullptr) << name << " is not a " << row->RecordClass;
    EXPECT_NE(record->Icon, nullptr) << name;
    EXPECT_NE(record->Audio, nullptr) << name;
    EXPECT_GT(record->Price, 0.0) << name;
    for (const auto& language : languages) {
      // Two keys for a skill: its name for the title, and the name with the suffix for the
      // description.
      for (const std::string& key : {name, name + LocalizationConstants::DescriptionSuffix}) {
        EXPECT_TRUE(language.Values().contains(key)) << key;
      }
    }
  }
  // Without them the throw and spawn intervals are 0.
  EXPECT_TRUE(kinds.contains(SkillType::BombCooldown));
  EXPECT_TRUE(kinds.contains(SkillType::ZorbelCooldown));
  EXPECT_EQ(service.SpawnerSettings()->PlayerId, PlayerId::Varnokel);
  EXPECT_NE(service.GetStaticData(PlayerId::Varnokel), nullptr);
  EXPECT_NE(service.GetStaticData(EnemyId::ZorbelZorbla), nullptr);
  // Until their templates exist some catalogues may be missing.
  for (const auto& line : Captured().Lines(LogChannel::Error)) EXPECT_THAT(line, HasSubstr("StaticData' not found"));
}

}  // namespace
}  // namespace App::Testing
