#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/resources/data_asset_types.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

struct GameConfig final : DataAsset {
  int Lives = 3;
  std::string Title = "Untitled";
  float Speed = 1.5f;
  ENGINE_FIELDS(Lives, Title, Speed)
};

struct SkillRecord : DataAsset {
  int Level = 0;
  virtual std::string Kind() const = 0;
  ENGINE_FIELDS(Level)
};

struct FireSkillRecord final : SkillRecord {
  int Damage = 0;
  std::string Kind() const override { return "fire"; }
  ENGINE_FIELDS_WITH_BASE(SkillRecord, Damage)
};

struct IceSkillRecord final : SkillRecord {
  float Slow = 0;
  std::string Kind() const override { return "ice"; }
  ENGINE_FIELDS_WITH_BASE(SkillRecord, Slow)
};

struct UnrelatedRecord final : DataAsset {
  int Value = 0;
  ENGINE_FIELDS(Value)
};

ENGINE_DATA_ASSET(FireSkillRecord)
ENGINE_DATA_ASSET(IceSkillRecord)
ENGINE_DATA_ASSET(UnrelatedRecord)

template <class T>
std::vector<std::string> Describe(const std::vector<std::shared_ptr<T>>& skills) {
  std::vector<std::string> described;
  for (const auto& skill : skills) {
    described.push_back(skill->GetPath() + " " + skill->Kind() + " " + std::to_string(skill->Level));
  }
  return described;
}

class ResourcesTest : public EngineFixture {
 protected:
  void SetUp() override {
    WriteResource("Config/Game.json", R"({"Lives": 5})");
    WriteResource("Skills/a_fire.json", R"({"$type": "FireSkillRecord", "Level": 1, "Damage": 10})");
    WriteResource("Skills/b_unrelated.json", R"({"$type": "UnrelatedRecord", "Value": 1})");
    WriteResource("Skills/c_untyped.json", R"({"Level": 9})");
    WriteResource("Skills/c_notes.txt", "not a record");
    WriteResource("Skills/deeper/e_ice.json", R"({"$type": "IceSkillRecord", "Level": 2, "Slow": 0.5})");
    WriteResource("Skills/deeper/f_fire.json", R"({"$type": "FireSkillRecord", "Level": 3})");
    WriteResource("Skills/z_last.json", R"({"$type": "FireSkillRecord", "Level": 4})");
    WriteResource("Skillset/a_fire.json", R"({"$type": "FireSkillRecord", "Level": 99})");
    StartApplication();
  }
};

TEST_F(ResourcesTest, LoadsARecordByPathAndAbsentFieldsKeepTheirDefaults) {
  auto config = Resources::Load<GameConfig>("Config/Game");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->Lives, 5);
  EXPECT_EQ(config->Title, "Untitled");
  EXPECT_EQ(config->Speed, 1.5f);
  EXPECT_EQ(config->GetName(), "Game");
  EXPECT_EQ(config->GetPath(), "Config/Game");
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Missing"), nullptr);
  EXPECT_TRUE(Captured().Lines().empty());
}

TEST_F(ResourcesTest, EveryAssetIsOneSharedInstanceUntilUnloaded) {
  auto first = Resources::Load<GameConfig>("Config/Game");
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), first);
  first->Lives = 8;
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game")->Lives, 8);

  // A file that names its type is one record whichever base it is asked for.
  auto asBase = Resources::Load<SkillRecord>("Skills/a_fire");
  auto asFire = Resources::Load<FireSkillRecord>("Skills/a_fire");
  ASSERT_NE(asBase, nullptr);
  EXPECT_EQ(asBase.get(), asFire.get());
  EXPECT_EQ(Resources::LoadAll<SkillRecord>("Skills").front(), asBase);
  EXPECT_EQ(Resources::Load<IceSkillRecord>("Skills/a_fire"), nullptr);
  EXPECT_EQ(Resources::Load<UnrelatedRecord>("Skills/a_fire"), nullptr);

  Resources::UnloadAll();
  auto reloaded = Resources::Load<GameConfig>("Config/Game");
  EXPECT_NE(reloaded, first);
  EXPECT_EQ(reloaded->Lives, 5);
}

TEST_F(ResourcesTest, APathLoadedOnceIsServedFromMemoryWhileAMissingOneIsLookedForAgain) {
  auto first = Resources::Load<GameConfig>("Config/Game");
  std::filesystem::remove(ResourcesRoot() / "Config/Game.json");
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), first);

  EXPECT_EQ(Resources::Load<GameConfig>("Config/Later"), nullptr);
  WriteResource("Config/Later.json", R"({"Lives": 2})");
  ASSERT_NE(Resources::Load<GameConfig>("Config/Later"), nullptr);
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Later")->Lives, 2);

  Resources::UnloadAll();
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), nullptr);
}

TEST_F(ResourcesTest, LoadAllGathersTheFoldersRecordsOfTheTypeWithSubfoldersInPathOrder) {
  EXPECT_EQ(Describe(Resources::LoadAll<SkillRecord>("Skills")),
            (std::vector<std::string>{"Skills/a_fire fire 1", "Skills/deeper/e_ice ice 2",
                                      "Skills/deeper/f_fire fire 3", "Skills/z_last fire 4"}));
  // Asked for a concrete record, a file without "$type" is read as one.
  EXPECT_EQ(Describe(Resources::LoadAll<FireSkillRecord>("Skills")),
            (std::vector<std::string>{"Skills/a_fire fire 1", "Skills/c_untyped fire 9", "Skills/deeper/f_fire fire 3",
                                      "Skills/z_last fire 4"}));
  EXPECT_EQ(Describe(Resources::LoadAll<SkillRecord>("Skills/deeper")),
            (std::vector<std::string>{"Skills/deeper/e_ice ice 2", "Skills/deeper/f_fire fire 3"}));
  EXPECT_EQ(Resources::Load<IceSkillRecord>("Skills/deeper/e_ice")->Slow, 0.5f);
  EXPECT_TRUE(Resources::LoadAll<SkillRecord>("NoSuchFolder").empty());
  EXPECT_TRUE(Captured().Lines().empty());
}

struct DamageCase {
  std::string Name;
  std::string Content;
  std::string Detail;
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }
};

class DamagedResourceTest : public ResourcesTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedResourceTest, GivesNullptrAndAnErrorLineNamingTheResourceAndItsFile) {
  WriteResource("Config/Broken.json", GetParam().Content);
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Broken"), nullptr);
  const auto errors = Captured().Lines(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Resource 'Config/Broken' could not be read: ")) << errors[0];
  EXPECT_TRUE(errors[0].ends_with(" (file " + (ResourcesRoot() / "Config/Broken.json").string() + ")")) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().Detail), std::string::npos) << errors[0];
  EXPECT_LT(errors[0].size(), 500u);
  // The damaged file spoils nothing else.
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game")->Lives, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedResourceTest,
    ::testing::Values(DamageCase{"Syntax", R"({"Lives": 5,)", "parse error"},
                      DamageCase{"Truncated", "", "parse error"},
                      DamageCase{"WrongFieldType", R"({"Lives": "many"})", "'Lives': expected an integer"},
                      DamageCase{"NotAnObject", "[1, 2]", "a data asset must be a JSON object"},
                      DamageCase{"UnregisteredType", R"({"$type": "ForgottenRecord"})",
                                 "unknown record type 'ForgottenRecord'"},
                      DamageCase{"NestedWithoutEnd", std::string(100000, '['), "nested deeper than 256 levels"},
                      DamageCase{"TooLarge", std::string(kJsonMaxBytes + 1, ' '), "more than the 16777216 it may have"},
                      DamageCase{"HugeValue", R"({"Lives": ")" + std::string(1 << 20, '7') + "\"}",
                                 "'Lives': expected an integer, found \"777"},
                      DamageCase{"HugeBadText", R"({"Title": ")" + std::string(1 << 20, 'x') + "\n\"}", "parse error"}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
  std::ofstream(Root() / "secret.json") << R"({"Lives": 99})";
  for (const std::string& path : {std::string("../secret"), std::string("Config/../../secret"),
                                  std::string("Config/../Config/Game"), (Root() / "secret").string(), std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load<GameConfig>(path), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
  }
  EXPECT_TRUE(Resources::LoadAll<GameConfig>("..").empty());
  EXPECT_TRUE(Resources::LoadAll<GameConfig>("Config/..").empty());
}

TEST_F(ResourcesTest, TextAssetsHoldTheFilesExactBytes) {
  const std::string bytes("line one\r\nline two\n\0tail", 24);
  WriteResource("Texts/Readme.txt", "first\nsecond\n");
  WriteResource("Texts/Blob.bytes", bytes);
  auto readme = Resources::Load<TextAsset>("Texts/Readme");
  ASSERT_NE(readme, nullptr);
  EXPECT_EQ(readme->GetText(), "first\nsecond\n");
  EXPECT_EQ(readme->GetName(), "Readme");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Blob")->GetText(), bytes);
  EXPECT_EQ(Resources::Load<TextAsset>("Config/Game")->GetText(), R"({"Lives": 5})");
  EXPECT_EQ(Resources::LoadAll<TextAsset>("Texts").size(), 2u);
}

}  // namespace
}  // namespace Engine::Testing
