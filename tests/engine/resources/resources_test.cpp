/*
 * Checks how files under the resource root turn into shared, typed assets, and what happens to
 * files that are damaged, partly readable, missing or outside the root. The fixture writes a small
 * tree of records and starts the application; a test then adds its own files, loads through
 * Resources and compares both the result and the captured log lines. Loaded assets stay in memory
 * until UnloadAll, so the order of writing, loading and unloading matters within a test. Two
 * parameterized suites separate files that are refused whole from records that lose single fields.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_loader.h"
#include "engine/resources/asset_json.h"
#include "engine/resources/data_asset_types.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// The file the fixture writes sets Lives only, so the other two members show whether defaults
// survive a load.
struct GameConfig final : DataAsset {
  int Lives = 3;
  std::string Title = "Untitled";
  float Speed = 1.5f;
  ENGINE_FIELDS(Lives, Title, Speed)
};

// Abstract because of Kind, so it can be asked for but not created: a file must name a concrete
// type to be loaded as a SkillRecord.
struct SkillRecord : DataAsset {
  int Level = 0;
  virtual std::string Kind() const = 0;
  ENGINE_FIELDS(Level)
};

struct FireSkillRecord final : SkillRecord {
  int Damage = 0;
  std::string Kind() const override { return "fire"; }
  // Names the base as well, so that Level is read from the same JSON object as Damage.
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

// These names are what "$type" in a file refers to. GameConfig is not registered here; it is
// loaded from a file without "$type", by the type asked for.
ENGINE_DATA_ASSET(FireSkillRecord)
ENGINE_DATA_ASSET(IceSkillRecord)
ENGINE_DATA_ASSET(UnrelatedRecord)

template <class T>
std::vector<std::string> Describe(const std::vector<std::shared_ptr<T>>& skills) {
  std::vector<std::string> described;
  for (const auto& skill : skills) {
    // One entry reads "path kind level", for example "Skills/a_fire fire 1", so a single
    // comparison covers membership, order, concrete type and content.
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
    // Shares the folder with the records but is not JSON; gathering records must pass over it
    // without an error line.
    WriteResource("Skills/c_notes.txt", "not a record");
    WriteResource("Skills/deeper/e_ice.json", R"({"$type": "IceSkillRecord", "Level": 2, "Slow": 0.5})");
    WriteResource("Skills/deeper/f_fire.json", R"({"$type": "FireSkillRecord", "Level": 3})");
    WriteResource("Skills/z_last.json", R"({"$type": "FireSkillRecord", "Level": 4})");
    // The folder's name begins with "Skills" but is another folder. Level 99 would turn up in the
    // lists if folders were matched by a bare text prefix.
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
  // A missing file gives nullptr without a log line; only files that exist and cannot be read are
  // reported.
  EXPECT_TRUE(Captured().Lines().empty());
}

TEST_F(ResourcesTest, EveryAssetIsOneSharedInstanceUntilUnloaded) {
  auto first = Resources::Load<GameConfig>("Config/Game");
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), first);
  // The instance is shared, so a change made through one pointer is seen by whoever loads the path
  // next.
  first->Lives = 8;
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game")->Lives, 8);

  // A file that names its type is one record whichever base it is asked for.
  auto asBase = Resources::Load<SkillRecord>("Skills/a_fire");
  auto asFire = Resources::Load<FireSkillRecord>("Skills/a_fire");
  ASSERT_NE(asBase, nullptr);
  EXPECT_EQ(asBase.get(), asFire.get());
  EXPECT_EQ(Resources::LoadAll<SkillRecord>("Skills").front(), asBase);
  // A record of another type gives nullptr; it is neither converted nor read a second time as the
  // type asked for.
  EXPECT_EQ(Resources::Load<IceSkillRecord>("Skills/a_fire"), nullptr);
  EXPECT_EQ(Resources::Load<UnrelatedRecord>("Skills/a_fire"), nullptr);

  Resources::UnloadAll();
  auto reloaded = Resources::Load<GameConfig>("Config/Game");
  // The old record is still held by first, so the new one cannot reuse its address and the
  // comparison is meaningful.
  EXPECT_NE(reloaded, first);
  // The value 8 set above lived in memory only; the reload reads 5 from the file again.
  EXPECT_EQ(reloaded->Lives, 5);
}

TEST_F(ResourcesTest, APathLoadedOnceIsServedFromMemoryWhileAMissingOneIsLookedForAgain) {
  auto first = Resources::Load<GameConfig>("Config/Game");
  // With the file gone, the next load can only be answered from memory.
  std::filesystem::remove(ResourcesRoot() / "Config/Game.json");
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), first);

  // The failed lookup is not remembered. Otherwise the file written next would stay invisible
  // until UnloadAll.
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Later"), nullptr);
  WriteResource("Config/Later.json", R"({"Lives": 2})");
  ASSERT_NE(Resources::Load<GameConfig>("Config/Later"), nullptr);
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Later")->Lives, 2);

  Resources::UnloadAll();
  // Unloading dropped the record and its file was removed above, so there is nothing left to load.
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game"), nullptr);
}

TEST_F(ResourcesTest, LoadAllGathersTheFoldersRecordsOfTheTypeWithSubfoldersInPathOrder) {
  // The unrelated record and the untyped file are left out without a line, and subfolders are
  // sorted in by their full path: "Skills/deeper/..." comes before "Skills/z_last".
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
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(Resources::LoadAll<SkillRecord>("NoSuchFolder").empty());
  EXPECT_TRUE(Captured().Lines().empty());
}

// Detail is only a part of the expected error line; the test checks the beginning and the end of
// that line for all cases alike.
struct DamageCase {
  std::string Name;
  std::string Content;
  std::string Detail;
  // GoogleTest prints a parameter through this function. Without it the whole Content could be
  // printed, which is more than 16 MiB in one case.
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }
};

class DamagedResourceTest : public ResourcesTest, public ::testing::WithParamInterface<DamageCase> {};

// Past a handful of faults a file is no such record at all.
std::string TooManyFaultyFields() {
  std::string json = R"({"Lives": "many")";
  // The bad Lives and 16 unknown members make 17 faults, one more than the 16 that are tolerated.
  for (int i = 0; i < 16; ++i) json += ", \"Unknown" + std::to_string(i) + "\": 0";
  return json + "}";
}

TEST_P(DamagedResourceTest, GivesNullptrAndAnErrorLineNamingTheResourceAndItsFile) {
  WriteResource("Config/Broken.json", GetParam().Content);
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Broken"), nullptr);
  const auto errors = Captured().Lines(LogChannel::Error);
  // An assertion, because errors[0] is read below and must exist.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Resource 'Config/Broken' could not be read: ")) << errors[0];
  EXPECT_TRUE(errors[0].ends_with(" (file " + (ResourcesRoot() / "Config/Broken.json").string() + ")")) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().Detail), std::string::npos) << errors[0];
  // Bounds the line itself: some contents run to megabytes and must not be copied into the log.
  EXPECT_LT(errors[0].size(), 500u);
  // The damaged file spoils nothing else.
  EXPECT_EQ(Resources::Load<GameConfig>("Config/Game")->Lives, 5);
}

// The limits are crossed on purpose: TooLarge is one byte over kJsonMaxBytes, and NestedWithoutEnd
// opens 100000 arrays where 256 levels are allowed. HugeBadText holds a real line break inside a
// JSON string, which JSON does not permit unescaped, behind a megabyte of valid text.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedResourceTest,
    ::testing::Values(DamageCase{"Syntax", R"({"Lives": 5,)", "parse error"},
                      DamageCase{"Truncated", "", "parse error"},
                      DamageCase{"NotAnObject", "[1, 2]", "a data asset must be a JSON object"},
                      DamageCase{"UnregisteredType", R"({"$type": "ForgottenRecord"})",
                                 "unknown record type 'ForgottenRecord'"},
                      DamageCase{"NestedWithoutEnd", std::string(100000, '['), "nested deeper than 256 levels"},
                      DamageCase{"TooLarge", std::string(kJsonMaxBytes + 1, ' '), "more than the 16777216 it may have"},
                      DamageCase{"TooManyFaultyFields", TooManyFaultyFields(),
                                 "more than 16 members could not be read, the first 'Lives': expected an integer"},
                      DamageCase{"HugeBadText", R"({"Title": ")" + std::string(1 << 20, 'x') + "\n\"}", "parse error"}),
    [](const auto& testCase) { return testCase.param.Name; });

// A plain member struct, not an asset: its fields are read in place and reported with a dotted
// path such as 'Hard.Speed'.
struct Difficulty {
  float Speed = 1.0f;
  int Waves = 3;
  ENGINE_FIELDS(Speed, Waves)
};

// Used as a list entry. A misread Size costs the whole entry, while a missing Intro only leaves
// that pointer empty.
struct Level {
  std::string Name = "Level";
  int Size = 10;
  std::shared_ptr<TextAsset> Intro;
  ENGINE_FIELDS(Name, Size, Intro)
};

// Has one member of each kind whose faults are treated differently: plain values, a nested struct,
// a list of structs, a reference and a list of values. Scores starts as {1, 2}, so a list that was
// only half read would differ from the default.
struct GameSettings final : DataAsset {
  int Lives = 3;
  std::string Title = "Untitled";
  Difficulty Hard;
  std::vector<Level> Levels;
  std::shared_ptr<TextAsset> Credits;
  std::vector<int> Scores{1, 2};
  ENGINE_FIELDS(Lives, Title, Hard, Levels, Credits, Scores)
};

// Gives, for example, "5 T 2.0/4 [A:2 ] Texts/Credits 7,": lives, title, speed and waves, levels,
// credits and scores. The speed is cut to three characters because std::to_string writes 2.000000.
// A level's Intro does not appear, so only the error lines tell of it.
std::string Describe(const GameSettings& settings) {
  std::string text = std::to_string(settings.Lives) + " " + settings.Title + " " +
                     std::to_string(settings.Hard.Speed).substr(0, 3) + "/" + std::to_string(settings.Hard.Waves) +
                     " [";
  for (const auto& level : settings.Levels) text += level.Name + ":" + std::to_string(level.Size) + " ";
  text += "] " + (settings.Credits ? settings.Credits->GetPath() : std::string("none")) + " ";
  for (const int score : settings.Scores) text += std::to_string(score) + ",";
  return text;
}

struct FieldFaultCase {
  std::string Name;
  std::string Content;
  // The record as read, by Describe.
  std::string Read;
  // Each error line after "Resource 'Config/Settings', field ", without the file note.
  std::vector<std::string> Faults;
  friend void PrintTo(const FieldFaultCase& c, std::ostream* out) { *out << c.Name; }
};

class FieldFaultTest : public ResourcesTest, public ::testing::WithParamInterface<FieldFaultCase> {};

TEST_P(FieldFaultTest, AFieldThatCannotBeReadKeepsItsDefaultWithOneLineAndTheRestIsUsed) {
  // Gives the "Whole" case a reference that resolves; "Texts/Gone" is never written.
  WriteResource("Texts/Credits.txt", "Thanks");
  WriteResource("Config/Settings.json", GetParam().Content);
  const auto settings = Resources::Load<GameSettings>("Config/Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(Describe(*settings), GetParam().Read);
  std::vector<std::string> expected;
  for (const auto& fault : GetParam().Faults) {
    expected.push_back("Resource 'Config/Settings', field " + fault + " (file " +
                       (ResourcesRoot() / "Config/Settings.json").string() + ")");
  }
  // The whole list is compared, so an extra line, a missing one or another order fails. A case
  // without faults expects no error line.
  EXPECT_EQ(Captured().Lines(LogChannel::Error), expected);
  // Loaded once, reported once.
  EXPECT_EQ(Resources::Load<GameSettings>("Config/Settings"), settings);
  // The second load is answered with the same record, so its faults are not reported again.
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), expected.size());
}

// In ListEntries the entries 1 and 2 fail, so A and C remain with the default size 10; the indices
// in the error lines count the file's entries, not the kept ones. A list of plain values is taken
// whole or not at all: [5, "x"] leaves 1,2. Unknown members and missing references cost neither
// entry nor record. Values and names of a megabyte are quoted with their first 80 characters and
// "...".
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldFaultTest,
    ::testing::Values(
        FieldFaultCase{"Whole", R"({"Lives": 5, "Title": "T", "Hard": {"Speed": 2, "Waves": 4},
            "Levels": [{"Name": "A", "Size": 2}], "Credits": "Texts/Credits", "Scores": [7]})",
                       "5 T 2.0/4 [A:2 ] Texts/Credits 7,", {}},
        FieldFaultCase{"AbsentMembersAreDefaultsWithoutALine", R"({"Title": "T"})", "3 T 1.0/3 [] none 1,2,", {}},
        FieldFaultCase{"WrongType",
                       R"({"Lives": "many", "Title": "Kept"})",
                       "3 Kept 1.0/3 [] none 1,2,",
                       {R"('Lives': expected an integer, found "many"; the field keeps its default)"}},
        FieldFaultCase{"NullForANumber", R"({"Lives": null, "Title": "Kept"})", "3 Kept 1.0/3 [] none 1,2,",
                       {"'Lives': expected an integer, found null; the field keeps its default"}},
        FieldFaultCase{"NestedMember",
                       R"({"Hard": {"Speed": "fast", "Waves": 7}})",
                       "3 Untitled 1.0/7 [] none 1,2,",
                       {R"('Hard.Speed': expected a number, found "fast"; the field keeps its default)"}},
        FieldFaultCase{"NestedRecordNoObject", R"({"Hard": 5, "Lives": 4})", "4 Untitled 1.0/3 [] none 1,2,",
                       {"'Hard': expected an object, found 5; the field keeps its default"}},
        FieldFaultCase{"MissingReference",
                       R"({"Credits": "Texts/Gone", "Lives": 4})",
                       "4 Untitled 1.0/3 [] none 1,2,",
                       {"'Credits': no TextAsset at 'Texts/Gone'; the reference is left empty"}},
        FieldFaultCase{"ListEntries",
                       R"({"Levels": [{"Name": "A"}, 7, {"Name": "B", "Size": "big"}, {"Name": "C"}]})",
                       "3 Untitled 1.0/3 [A:10 C:10 ] none 1,2,",
                       {"'Levels[1]': expected an object, found 7; the entry is left out",
                        R"('Levels[2].Size': expected an integer, found "big"; the entry is left out)"}},
        FieldFaultCase{"AnEntryWithAMissingReferenceIsKept",
                       R"({"Levels": [{"Name": "A", "Intro": "Texts/Gone", "Sise": 2}]})",
                       "3 Untitled 1.0/3 [A:10 ] none 1,2,",
                       {"'Levels[0].Intro': no TextAsset at 'Texts/Gone'; the reference is left empty",
                        "'Levels[0].Sise': Level has no such field; the member is ignored"}},
        FieldFaultCase{"AListOfValuesIsReadWhole", R"({"Scores": [5, "x"], "Lives": 4})",
                       "4 Untitled 1.0/3 [] none 1,2,",
                       {R"('Scores': expected an integer, found "x"; the field keeps its default)"}},
        FieldFaultCase{"MisspeltMember",
                       R"({"Live": 5, "Hard": {"Wave": 1}})",
                       "3 Untitled 1.0/3 [] none 1,2,",
                       {"'Hard.Wave': Difficulty has no such field; the member is ignored",
                        "'Live': GameSettings has no such field; the member is ignored"}},
        FieldFaultCase{"HugeValue", R"({"Lives": ")" + std::string(1 << 20, '7') + R"(", "Title": "Kept"})",
                       "3 Kept 1.0/3 [] none 1,2,",
                       {"'Lives': expected an integer, found \"" + std::string(80, '7') +
                        "...\"; the field keeps its default"}},
        FieldFaultCase{"HugeMemberName", R"({")" + std::string(1 << 20, 'x') + R"(": 1, "Lives": 4})",
                       "4 Untitled 1.0/3 [] none 1,2,",
                       {"'" + std::string(80, 'x') + "...': GameSettings has no such field; the member is ignored"}}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(ResourcesTest, ACatalogueEntryWithAFieldThatCannotBeReadIsLeftOutWhole) {
  // In FieldFaultTest a record loaded by its own path keeps the default for a misread field.
  // Gathered by LoadAll, the record is dropped whole, and the others in the folder still arrive.
  WriteResource("Skills/d_broken.json", R"({"$type": "FireSkillRecord", "Level": 5, "Damage": "high"})");
  EXPECT_EQ(Describe(Resources::LoadAll<SkillRecord>("Skills")),
            (std::vector<std::string>{"Skills/a_fire fire 1", "Skills/deeper/e_ice ice 2",
                                      "Skills/deeper/f_fire fire 3", "Skills/z_last fire 4"}));
  const auto errors = Captured().Lines(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with(R"(Resource 'Skills/d_broken' could not be read: 'Damage': expected an integer)"))
      << errors[0];
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
  // The file really exists beside the resource root, so a nullptr below comes from refusing the
  // path and not from a missing file.
  std::ofstream(Root() / "secret.json") << R"({"Lives": 99})";
  // The third path would end at an existing file inside the root and is refused all the same. The
  // last two are an absolute path and an empty one.
  for (const std::string& path : {std::string("../secret"), std::string("Config/../../secret"),
                                  std::string("Config/../Config/Game"), (Root() / "secret").string(), std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load<GameConfig>(path), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
  }
  EXPECT_TRUE(Resources::LoadAll<GameConfig>("..").empty());
  // This would lead back to the root itself, where Config/Game lies, and still gives nothing.
  EXPECT_TRUE(Resources::LoadAll<GameConfig>("Config/..").empty());
}

TEST_F(ResourcesTest, TextAssetsHoldTheFilesExactBytes) {
  // The length is passed because the text holds a zero byte, at which a plain C string would end:
  // 10 + 9 + 1 + 4 = 24 bytes.
  const std::string bytes("line one\r\nline two\n\0tail", 24);
  WriteResource("Texts/Readme.txt", "first\nsecond\n");
  WriteResource("Texts/Blob.bytes", bytes);
  auto readme = Resources::Load<TextAsset>("Texts/Readme");
  ASSERT_NE(readme, nullptr);
  EXPECT_EQ(readme->GetText(), "first\nsecond\n");
  EXPECT_EQ(readme->GetName(), "Readme");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Blob")->GetText(), bytes);
  // A JSON file can be read as text too, and then gives its source unparsed.
  EXPECT_EQ(Resources::Load<TextAsset>("Config/Game")->GetText(), R"({"Lives": 5})");
  EXPECT_EQ(Resources::LoadAll<TextAsset>("Texts").size(), 2u);
}

TEST_F(ResourcesTest, ARootReachedThroughALinkGivesTheSamePaths) {
  const auto linked = Root() / "linked-resources";
  std::filesystem::create_directory_symlink(ResourcesRoot(), linked);
  // The root is given through a symbolic link and with a trailing "."; neither may show up in the
  // asset paths, which stay relative to the root.
  Resources::SetRoot(linked / ".");
  EXPECT_EQ(Describe(Resources::LoadAll<SkillRecord>("Skills/deeper")),
            (std::vector<std::string>{"Skills/deeper/e_ice ice 2", "Skills/deeper/f_fire fire 3"}));
}

TEST_F(ResourcesTest, AFolderOrANamedPipeInAFilesPlaceIsRefusedAtOnce) {
  const auto pipe = Root() / "pipe.json";
  // Nothing ever writes to the pipe. A plain blocking open for reading would wait for a writer and
  // hang the test, so the refusal has to come without waiting.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {ResourcesRoot(), "cannot open the file: Is a directory"},
      {pipe, "cannot open the file: Operation not supported"},
      {Root() / "absent.json", "cannot open the file: No such file or directory"},
  };
  for (const auto& [file, reason] : cases) {
    try {
      ReadWholeFile(file);
      // Reached only when no exception was thrown. The catch below does not see it, as ADD_FAILURE
      // records the failure and goes on to the next case.
      ADD_FAILURE() << file << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), reason) << file;
    }
  }
}

}  // namespace
}  // namespace Engine::Testing
