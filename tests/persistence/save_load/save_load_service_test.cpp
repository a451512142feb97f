/*
 * Boots an application with the save service and three small services that each own one field of a
 * progress record, then checks what reaches the store, the log and the services. Loading the boot
 * scene registers them; each writer reads the progress when it initialises and copies its own
 * field into it at every save. The tests set the writers' values, trigger a save by call, pause,
 * timer or end of run, and compare the text in the database file. Captured log lines show which
 * steps ran and in what order. File faults go through one shared instance, which the fixture heals
 * around each test.
 */
#include "persistence/save_load/save_load_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "composition/bootstrap/project_behaviour_base.h"
#include "engine/core/task.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/service_lookup.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/sqlite_file.h"

namespace Kivo::Testing {
namespace {

using Engine::LogChannel;
using Engine::PlayerPrefs;
using Engine::Testing::FaultyVfs;
using Engine::Testing::SqliteFile;
using Services::IService;
using Services::SaveLoad::ISavedProgress;
using Services::SaveLoad::ISaveLoadService;
using Services::SaveLoad::OutOfRangeValue;
using Services::SaveLoad::SaveLoadService;
using Services::SaveLoad::SaveLoadSettings;
using Services::SaveLoad::SaveType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Item {
  std::int32_t Id = 0;
  std::int32_t Level = 0;
  friend bool operator==(const Item&, const Item&) = default;
  ENGINE_FIELDS(Id, Level)
};

// Shaped like a game's progress: a time, a balance and a list. Neither time nor balance
// goes below 0.
struct Progress {
  std::int64_t PlayTimeSec = 0;
  double Bomb = 0.0;
  std::vector<Item> Skills;
  friend bool operator==(const Progress&, const Progress&) = default;
  // Clamps the record in place and returns one entry for each value it changed. The entries are
  // built before the clamping, because afterwards the old number would be gone: -5 gives
  // {"PlayTimeSec", "-5", "0"} and then becomes 0.
  friend std::vector<OutOfRangeValue> BringIntoRange(Progress& progress) {
    std::vector<OutOfRangeValue> changed;
    if (progress.PlayTimeSec < 0) changed.push_back({"PlayTimeSec", std::to_string(progress.PlayTimeSec), "0"});
    if (progress.Bomb < 0) changed.push_back({"Bomb", "below zero", "0"});
    progress.PlayTimeSec = std::max<std::int64_t>(progress.PlayTimeSec, 0);
    progress.Bomb = std::max(progress.Bomb, 0.0);
    return changed;
  }
  ENGINE_FIELDS(PlayTimeSec, Bomb, Skills)
};

using IProgressService = ISaveLoadService<Progress>;

// The text of a default Progress, with members in the order of ENGINE_FIELDS. Tests compare it
// character by character, so a change to the fields or their order has to be made here too.
constexpr const char* kDefaultJson = R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})";

// When set, the wallet's initialisation waits for it, and with it the whole scope.
std::shared_ptr<Engine::TaskCompletionSource<>> g_walletInitDone;

// Owns one field of the progress: reads it at its Init, writes it at every save.
class WriterBase : public Services::ServiceBase, public ISavedProgress<Progress> {
 public:
  Progress Started;

 protected:
  // Keeps a copy, so Started still shows what the service saw at its start after later saves have
  // changed the record.
  void Init() override { Started = Services::ServiceLookup::Get<IProgressService>()->GetProgressData(); }
};

class IClockService : public virtual Services::IProjectService {};
class ClockService final : public WriterBase, public IClockService {
 public:
  void UpdateProgress(Progress& data) override { data.PlayTimeSec = PlayTime; }
  std::int64_t PlayTime = 0;
};

class IWalletService : public virtual Services::IProjectService {};
class WalletService final : public WriterBase, public IWalletService {
 public:
  void UpdateProgress(Progress& data) override {
    // Throws before touching the record, so the balance of a failed save never gets into it.
    if (Fail) throw std::runtime_error("the wallet is locked");
    data.Bomb = Balance;
  }
  double Balance = 0.0;
  bool Fail = false;

 protected:
  // Runs Init before the wait, so Started is filled even while the start is held up. With no
  // completion source set, it finishes without suspending.
  Engine::Task<> InitAsync() override {
    Init();
    if (g_walletInitDone) co_await g_walletInitDone->GetTask();
  }
};

class ISkillBookService : public virtual Services::IProjectService {};
class SkillBookService final : public WriterBase, public ISkillBookService {
 public:
  void UpdateProgress(Progress& data) override { data.Skills = Levels; }
  std::vector<Item> Levels;
};

// Writes nothing into the progress.
class IBystanderService : public virtual Services::IProjectService {};
class BystanderService final : public Services::ServiceBase, public IBystanderService {};

class SaveLoadBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void RegisterSaveLoadService() override {
    RegisterService<IProgressService>(std::make_shared<SaveLoadService<Progress>>());
  }
  // The order matters to the tests: writers join the saved list, and are asked at each save, as
  // clock, wallet, skill book. The bystander sits between them to show that a service without
  // ISavedProgress is passed over.
  void RegisterGameServices() override {
    RegisterService<IClockService>(std::make_shared<ClockService>());
    RegisterService<IBystanderService>(std::make_shared<BystanderService>());
    RegisterService<IWalletService>(std::make_shared<WalletService>());
    RegisterService<ISkillBookService>(std::make_shared<SkillBookService>());
  }
  void PostAwake() override {}
};
// The boot scene names this component in its "$type", so the two names have to agree.
ENGINE_COMPONENT(SaveLoadBehaviour)

class SaveLoadServiceTest : public FrameworkFixture {
 protected:
  // The faulty file layer is one instance for the whole process. Healing on both sides keeps a
  // fault set by one test out of the next, even when a test stops halfway.
  SaveLoadServiceTest() : vfs(FaultyVfs::Instance()) { vfs.Heal(); }
  ~SaveLoadServiceTest() override { vfs.Heal(); }

  // Writes the resources only. A test that needs other settings replaces the file after this and
  // before Boot.
  void SetUp() override {
    CopyProjectResources("Kivo");
    WriteResource("KivoSettings.json", R"({"Logger": false, "SaveLoad": true})");
    WriteResource("Kivo/SaveLoadSettings.json", R"({"Debug": true})");
    WriteResource("Scenes/Boot.json", R"({"$type": "Scene", "objects": [
      {"name": "ProjectContext", "components": [{"$type": "SaveLoadBehaviour"}]}]})");
  }

  // Starts the application on the test's data directory and loads the first scene.
  void Boot() {
    StartApplication();
    Engine::SceneManager::LoadScene("Boot");
  }
  // Ends the run as the game does, then starts again over the same data directory.
  void Restart() {
    StopApplication();
    Boot();
  }
  // Ends the run, changes the store as another program could, and starts again.
  void RestartWithStore(const std::function<void()>& change) {
    // The run has to end first: its end stores the progress, which would overwrite the change. The
    // log is cleared after that, so the lines a test then reads belong to the new start.
    StopApplication();
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    change();
    PlayerPrefs::Close();
    Captured().Clear();
    Boot();
  }

  static std::shared_ptr<IProgressService> SaveLoad() { return Services::ServiceLookup::Get<IProgressService>(); }
  // Looks the service up by its interface and casts to the class, whose plain fields the tests
  // set. Ask again after a restart, since the scene then registers new instances.
  static std::shared_ptr<ClockService> Clock() {
    return std::dynamic_pointer_cast<ClockService>(Services::ServiceLookup::Get<IClockService>());
  }
  static std::shared_ptr<WalletService> Wallet() {
    return std::dynamic_pointer_cast<WalletService>(Services::ServiceLookup::Get<IWalletService>());
  }
  static std::shared_ptr<SkillBookService> SkillBook() {
    return std::dynamic_pointer_cast<SkillBookService>(Services::ServiceLookup::Get<ISkillBookService>());
  }
  // Changes only what the writers hold. The record and the store see the values at the next save.
  static void Play(std::int64_t playTime, double balance, std::vector<Item> levels) {
    Clock()->PlayTime = playTime;
    Wallet()->Balance = balance;
    SkillBook()->Levels = std::move(levels);
  }

  // Reads the database file itself instead of asking PlayerPrefs, so it shows what was written
  // there. A key that is not stored comes back as "absent".
  std::string Committed(const std::string& key) {
    return SqliteFile(DataDirectory() / PlayerPrefs::kFileName).Value(key);
  }

  std::vector<std::string> LinesWith(const std::string& fragment) {
    std::vector<std::string> matching;
    for (const auto& line : Captured().Lines()) {
      if (line.find(fragment) != std::string::npos) matching.push_back(line);
    }
    return matching;
  }

  FaultyVfs& vfs;
};

TEST_F(SaveLoadServiceTest, AFirstStartStoresTheDefaultRecordBeforeAnyServiceReadsIt) {
  Boot();
  EXPECT_EQ(Committed("ProgressData"), kDefaultJson);
  EXPECT_EQ(Clock()->Started, Progress{});
  EXPECT_EQ(SkillBook()->Started, Progress{});
  // Exactly one line may mention the store: the load of the default text. Storing that default
  // first is not logged as a save.
  EXPECT_THAT(LinesWith("Keystash"), ElementsAre(std::string("Load from Keystash '") + kDefaultJson + "'"));
  EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
}

TEST_F(SaveLoadServiceTest, TheSavedListKeepsTheWritersInRegistrationOrderAndLosesThemAtTheEnd) {
  Boot();
  // The counts run 1, 2, 3 although four game services are registered, since the bystander is not
  // a writer. Removal at the end goes in the same order, not in reverse.
  EXPECT_THAT(LinesWith("'Saved List'. Count list"),
              ElementsAre("'ClockService' added to 'Saved List'. Count list: '1'",
                          "'WalletService' added to 'Saved List'. Count list: '2'",
                          "'SkillBookService' added to 'Saved List'. Count list: '3'"));
  Captured().Clear();
  StopApplication();
  EXPECT_THAT(LinesWith("'Saved List'. Count list"),
              ElementsAre("'ClockService' removed from 'Saved List'. Count list: '2'",
                          "'WalletService' removed from 'Saved List'. Count list: '1'",
                          "'SkillBookService' removed from 'Saved List'. Count list: '0'"));
}

TEST_F(SaveLoadServiceTest, AWriterAddedTwiceIsHeldTwiceAndRemovedOnceAtATime) {
  Boot();
  auto saveLoad = SaveLoad();
  const std::shared_ptr<IService> clock = Clock();
  saveLoad->AddToSavedList(clock);
  saveLoad->AddToSavedList(std::make_shared<BystanderService>());
  saveLoad->RemoveFromSavedList(clock);
  saveLoad->RemoveFromSavedList(clock);
  saveLoad->RemoveFromSavedList(std::make_shared<ClockService>());
  // The boot gives count 1 for the clock, and the other two writers bring the list to 3. Adding
  // the clock again makes 4, the bystander adds nothing, and two removals leave 3 and then 2.
  // Removing a clock that was never added still logs a line, with the count unchanged at 2.
  EXPECT_THAT(LinesWith("'ClockService' "), ElementsAre(HasSubstr("Count list: '1'"), HasSubstr("Count list: '4'"),
                                                        HasSubstr("removed from 'Saved List'. Count list: '3'"),
                                                        HasSubstr("removed from 'Saved List'. Count list: '2'"),
                                                        HasSubstr("removed from 'Saved List'. Count list: '2'")));
  Captured().Clear();
  saveLoad->SaveProgress(SaveType::Manual);
  // Both entries of the clock are gone, so it is no longer asked for its value.
  EXPECT_THAT(LinesWith("Save '"), ElementsAre("Save 'WalletService'", "Save 'SkillBookService'"));
}

TEST_F(SaveLoadServiceTest, EachSaveStoresWhatEveryWriterHoldsNow) {
  Boot();
  Play(600, 1250.5, {{2, 3}, {1, 1}});
  Captured().Clear();
  SaveLoad()->SaveProgress(SaveType::Manual);
  // The skills keep the order the writer holds, 2 before 1; nothing sorts them by Id.
  const std::string json = R"({"PlayTimeSec":600,"Bomb":1250.5,"Skills":[{"Id":2,"Level":3},{"Id":1,"Level":1}]})";
  EXPECT_EQ(Committed("ProgressData"), json);
  EXPECT_THAT(LinesWith("Save"), ElementsAre("Save 'ClockService'", "Save 'WalletService'", "Save 'SkillBookService'",
                                             "'Manual' Save in Keystash '" + json + "'"));
  EXPECT_EQ(SaveLoad()->GetProgressData().Bomb, 1250.5);
}

TEST_F(SaveLoadServiceTest, ProgressSurvivesARestartOnTheSameDataDirectory) {
  Boot();
  // In doubles 0.1 + 0.2 is 0.30000000000000004, so the comparison holds only if the stored text
  // keeps every digit needed to read the same number back. No save is called here; the one at the
  // end of the run has to do it.
  Play(42, 0.1 + 0.2, {{5, 7}});
  Restart();
  const Progress expected{42, 0.1 + 0.2, {{5, 7}}};
  EXPECT_EQ(SaveLoad()->GetProgressData(), expected) << "the last save came with the end of the run";
  EXPECT_EQ(Wallet()->Started, expected);
  EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
}

TEST_F(SaveLoadServiceTest, APauseBeforeTheReadyStepIsRefusedAndOneAfterItSaves) {
  // Has to be set before Boot, because the wallet looks at it once, while it initialises.
  g_walletInitDone = std::make_shared<Engine::TaskCompletionSource<>>();
  Boot();
  App().RunFrames(2);
  ASSERT_FALSE(SaveLoad()->IsReady());
  Clock()->PlayTime = 11;
  Captured().Clear();
  App().SetPaused(true);
  EXPECT_THAT(Captured().Lines(LogChannel::Error), ElementsAre("'SaveLoadService' is not ready"));
  // The clock already holds 11, so the default text here proves that the refused pause wrote
  // nothing.
  EXPECT_EQ(Committed("ProgressData"), kDefaultJson);
  // Resumes so that the pause further down is a new change of state.
  App().SetPaused(false);

  g_walletInitDone->SetResult();
  // Dropped once it is completed, so the wallets of later tests do not find it and start without
  // waiting.
  g_walletInitDone.reset();
  App().RunFrames(1);
  ASSERT_TRUE(SaveLoad()->IsReady());
  App().SetPaused(true);
  EXPECT_EQ(Committed("ProgressData"), R"({"PlayTimeSec":11,"Bomb":0.0,"Skills":[]})");
}

TEST_F(SaveLoadServiceTest, PausingSavesResumingDoesNot) {
  Boot();
  Play(5, 9, {});
  Captured().Clear();
  App().SetPaused(true);
  App().SetPaused(false);
  // One line for both calls: the pause saved and the resume added nothing.
  EXPECT_THAT(LinesWith("Save in Keystash"), ElementsAre(HasSubstr("'Pause' Save in Keystash")));
  EXPECT_EQ(Committed("ProgressData"), R"({"PlayTimeSec":5,"Bomb":9.0,"Skills":[]})");
}

TEST_F(SaveLoadServiceTest, SavesThatEndARunAreDurableOnDiskTheOthersAreNot) {
  Boot();
  const struct {
    SaveType Type;
    bool Synced;
  } cases[] = {{SaveType::Auto, false},
               {SaveType::Manual, false},
               {SaveType::Pause, true},
               {SaveType::Quit, true},
               {SaveType::Destroy, true}};
  for (const auto& test : cases) {
    // Gives each save a new play time, so no case writes the same text as the one before it.
    Clock()->PlayTime += 1;
    vfs.Heal();
    SaveLoad()->SaveProgress(test.Type);
    // Counts both files, as SQLite in WAL mode syncs the log for a durable commit and the database
    // file when a checkpoint copies the log into it.
    const int syncs = vfs.Count(FaultyVfs::Operation::Sync, FaultyVfs::FileKind::Wal) +
                      vfs.Count(FaultyVfs::Operation::Sync, FaultyVfs::FileKind::Database);
    EXPECT_EQ(syncs > 0, test.Synced) << Engine::ToString(test.Type);
  }
}

TEST_F(SaveLoadServiceTest, AutoSavesComeEveryPeriodFromTheSettingsReadBeforeEachWait) {
  Boot();
  Captured().Clear();
  App().Advance(29.5);
  EXPECT_THAT(LinesWith("'Auto' Save"), IsEmpty()) << "never at start";
  App().Advance(1.0);
  EXPECT_EQ(LinesWith("'Auto' Save").size(), 1u);
  Play(31, 0, {});
  App().Advance(30.0);
  EXPECT_EQ(LinesWith("'Auto' Save").size(), 2u);
  EXPECT_EQ(Committed("ProgressData"), R"({"PlayTimeSec":31,"Bomb":0.0,"Skills":[]})");

  // The wait under way keeps its length; the next one is shorter.
  Engine::Resources::Load<SaveLoadSettings>("Kivo/SaveLoadSettings")->AutoSaveTimer = 5;
  App().Advance(30.0);
  EXPECT_EQ(LinesWith("'Auto' Save").size(), 3u);
  App().Advance(5.2);
  EXPECT_EQ(LinesWith("'Auto' Save").size(), 4u);
}

// With a timer of 10 the routine wakes near 10, 20 and 30 and saves nothing while the switch is
// off. Switched on at 35, it saves at the wake-up near 40, the only one before 45. Switched off
// again, it stays at one save for the next 30 seconds.
TEST_F(SaveLoadServiceTest, WithAutoSaveOffTheRoutineWaitsUntilItIsSwitchedOn) {
  WriteResource("Kivo/SaveLoadSettings.json", R"({"Debug": true, "IsAutoSave": false, "AutoSaveTimer": 10})");
  Boot();
  App().Advance(35.0);
  EXPECT_THAT(LinesWith("'Auto' Save"), IsEmpty());
  SaveLoad()->SetAutoSave(true);
  EXPECT_THAT(LinesWith("Set auto save"), ElementsAre("Set auto save 'True'"));
  App().Advance(10.0);
  EXPECT_EQ(LinesWith("'Auto' Save").size(), 1u) << "at the routine's next wake-up";
  SaveLoad()->SetAutoSave(false);
  App().Advance(30.0);
  EXPECT_EQ(LinesWith("'Auto' Save").size(), 1u);
}

TEST_F(SaveLoadServiceTest, ClearingDeletesEveryKeyAndTheNextSaveStoresTheRecordAgain) {
  Boot();
  // A key the save service does not own, stored to show that clearing empties the whole store and
  // not just the progress.
  PlayerPrefs::SetInt("Volume", 3);
  Play(7, 1, {});
  SaveLoad()->SaveProgress(SaveType::Manual);
  SaveLoad()->ClearSaveProgress();
  EXPECT_FALSE(PlayerPrefs::HasKey("ProgressData"));
  EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, 7) << "the record in memory stays";
  // The pause writes the record from memory again, while the volume, which nobody holds, stays
  // gone.
  App().SetPaused(true);
  EXPECT_EQ(Committed("ProgressData"), R"({"PlayTimeSec":7,"Bomb":1.0,"Skills":[]})");
  EXPECT_EQ(Committed("Volume"), "absent");
  EXPECT_THAT(LinesWith("Clear Save"), ElementsAre("Clear Save from Keystash"));
}

TEST_F(SaveLoadServiceTest, AStoredRecordIsReadByMemberName) {
  // Members may come in any order, unknown ones such as Extra are skipped, and missing ones keep
  // their defaults. 1e3 is read as 1000, and {"Level":2,"Id":6} becomes {6, 2} because names
  // decide, not positions.
  const struct {
    const char* Stored;
    Progress Loaded;
  } cases[] = {
      {R"({"PlayTimeSec":3,"Bomb":2.5})", {3, 2.5, {}}},
      {R"({"Bomb":1e3,"Extra":{"a":[1]},"PlayTimeSec":4,"Skills":[{"Level":2,"Id":6}]})", {4, 1000.0, {{6, 2}}}},
      {R"({"Bomb":12})", {0, 12.0, {}}},
      {R"({})", {}},
  };
  Boot();
  for (const auto& test : cases) {
    RestartWithStore([&] { PlayerPrefs::SetString("ProgressData", test.Stored); });
    EXPECT_EQ(SaveLoad()->GetProgressData(), test.Loaded) << test.Stored;
    EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty()) << test.Stored;
  }
}

// Store runs while the application is down and the prefs are open by hand. Problem is a piece of
// the expected error line, and Kept is the text expected under the damaged key.
struct DamageCase {
  const char* Name;
  std::function<void()> Store;
  const char* Problem;
  const char* Kept;
};

class DamagedProgressTest : public SaveLoadServiceTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedProgressTest, StartsFromTheDefaultRecordAndKeepsTheDamagedText) {
  const auto& damage = GetParam();
  Boot();
  RestartWithStore(damage.Store);
  EXPECT_EQ(SaveLoad()->GetProgressData(), Progress{});
  EXPECT_EQ(Wallet()->Started, Progress{}) << "the start went on to the services after it";
  const auto errors = Captured().Lines(LogChannel::Error);
  // A damaged record costs exactly one error line, which names the cause and where the old text
  // went.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Stored progress 'ProgressData' could not be read: "));
  EXPECT_THAT(errors[0], HasSubstr(damage.Problem));
  EXPECT_THAT(errors[0], HasSubstr("the stored text is kept under 'ProgressData.damaged'"));
  EXPECT_EQ(Committed("ProgressData.damaged"), damage.Kept);

  // Later saves store the new progress and leave the damaged text alone, across restarts.
  Play(8, 2, {});
  // Stores the new progress over the damaged text, so the restart below reads a good record and
  // sets nothing aside.
  App().SetPaused(true);
  Restart();
  EXPECT_EQ(SaveLoad()->GetProgressData(), (Progress{8, 2.0, {}}));
  EXPECT_EQ(Committed("ProgressData.damaged"), damage.Kept);
}

// The cases cover text that is no valid JSON, members of the wrong kind, JSON that is not an
// object, and a value stored as an integer instead of a string. A fault deep in the list is
// reported by its top-level member: Level 2.5 shows up as 'Skills'. The last argument names each
// test after its case, so the names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedProgressTest,
    ::testing::Values(
        DamageCase{"CutShort", [] { PlayerPrefs::SetString("ProgressData", R"({"PlayTimeSec":12,"Bo)"); },
                   "parse error", R"({"PlayTimeSec":12,"Bo)"},
        DamageCase{"TextForANumber", [] { PlayerPrefs::SetString("ProgressData", R"({"PlayTimeSec":"ten"})"); },
                   "'PlayTimeSec'", R"({"PlayTimeSec":"ten"})"},
        DamageCase{"FractionForAnInteger",
                   [] { PlayerPrefs::SetString("ProgressData", R"({"Skills":[{"Id":1,"Level":2.5}]})"); }, "'Skills'",
                   R"({"Skills":[{"Id":1,"Level":2.5}]})"},
        DamageCase{"ObjectForAList", [] { PlayerPrefs::SetString("ProgressData", R"({"Skills":{"Id":1}})"); },
                   "'Skills'", R"({"Skills":{"Id":1}})"},
        DamageCase{"NotAnObject", [] { PlayerPrefs::SetString("ProgressData", "[1,2,3]"); }, "an object", "[1,2,3]"},
        DamageCase{"Empty", [] { PlayerPrefs::SetString("ProgressData", ""); }, "parse error", ""},
        DamageCase{"AnotherKind", [] { PlayerPrefs::SetInt("ProgressData", 5); }, "parse error", ""}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// Unlike a damaged record, this one can be read, so only the offending values change: -5 and -2
// become 0 while the skill {1, 3} is kept. Both changes share one error line, and the original
// text is set aside whole.
TEST_F(SaveLoadServiceTest, ARecordOutOfRangeGoesOnInRangeWithOneLineAndKeepsTheStoredText) {
  const std::string stored = R"({"PlayTimeSec":-5,"Bomb":-2,"Skills":[{"Id":1,"Level":3}]})";
  Boot();
  RestartWithStore([&] { PlayerPrefs::SetString("ProgressData", stored); });
  const Progress inRange{0, 0.0, {{1, 3}}};
  EXPECT_EQ(SaveLoad()->GetProgressData(), inRange);
  EXPECT_EQ(Wallet()->Started, inRange);
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre("Stored progress 'ProgressData' holds values out of range: 'PlayTimeSec' -5 taken as 0, "
                          "'Bomb' below zero taken as 0. The game goes on from the values in range; the stored text "
                          "is kept under 'ProgressData.damaged'"));
  EXPECT_EQ(Committed("ProgressData.damaged"), stored);

  Play(8, 2, {{1, 4}});
  App().SetPaused(true);
  Captured().Clear();
  Restart();
  EXPECT_EQ(SaveLoad()->GetProgressData(), (Progress{8, 2.0, {{1, 4}}}));
  // The values saved since are in range, so this start has nothing to report and the text set
  // aside earlier stays as it was.
  EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
  EXPECT_EQ(Committed("ProgressData.damaged"), stored);
}

TEST_F(SaveLoadServiceTest, AKeptDamagedTextIsNeverReplacedByAnotherOne) {
  Boot();
  // Each inner lambda copies only the pointer, which is enough for string literals, as they live
  // as long as the program.
  const auto damage = [](const char* text) { return [text] { PlayerPrefs::SetString("ProgressData", text); }; };
  RestartWithStore(damage("{first"));
  RestartWithStore(damage("{first"));
  RestartWithStore(damage("{second"));
  // The log was cleared in the last restart, so this is the line for "{second" alone. The first
  // key is taken by another text, so the new one goes to the key ending in -2.
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre(HasSubstr("the stored text is kept under 'ProgressData.damaged-2'")));
  RestartWithStore(damage("{third"));
  EXPECT_EQ(Committed("ProgressData.damaged"), "{first") << "the same text met twice is kept once";
  EXPECT_EQ(Committed("ProgressData.damaged-2"), "{second");
  EXPECT_EQ(Committed("ProgressData.damaged-3"), "{third");
  EXPECT_EQ(Committed("ProgressData.damaged-4"), "absent");
}

TEST_F(SaveLoadServiceTest, ASaveThatCannotBeWrittenIsReportedKeptInMemoryAndWrittenByTheNextSave) {
  const struct {
    const char* Name;
    FaultyVfs::Operation Operation;
    int Code;
  } cases[] = {{"disk full", FaultyVfs::Operation::Write, SQLITE_FULL},
               {"write error", FaultyVfs::Operation::Write, SQLITE_IOERR_WRITE},
               {"read-only file", FaultyVfs::Operation::Write, SQLITE_READONLY},
               {"sync error", FaultyVfs::Operation::Sync, SQLITE_IOERR_FSYNC}};
  Boot();
  std::int64_t playTime = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    const std::string before = Committed("ProgressData");
    Clock()->PlayTime = ++playTime;
    Captured().Clear();
    vfs.Fail(test.Operation, test.Code);
    // A pause save is used because it is synced; a manual save makes no sync and would never meet
    // the sync error.
    App().SetPaused(true);
    vfs.Heal();
    // Looks for this line among the errors, as the failing store may log lines of its own.
    EXPECT_THAT(Captured().Lines(LogChannel::Error),
                ::testing::Contains("'Pause' save of 'ProgressData' could not be written; the progress stays in memory "
                                    "and the next save tries again"));
    // The failed save leaves the earlier record complete, while the record in memory already has
    // the new play time.
    EXPECT_EQ(Committed("ProgressData"), before);
    EXPECT_EQ(SaveLoad()->GetProgressData().PlayTimeSec, playTime);
    // Resumes so that the next case's SetPaused(true) is a change of state and saves again.
    App().SetPaused(false);

    Captured().Clear();
    SaveLoad()->SaveProgress(SaveType::Manual);
    EXPECT_THAT(Captured().Lines(LogChannel::Error), IsEmpty());
    // The manual save carries the value the pause could not write: 1 in the first case, up to 4 in
    // the last.
    EXPECT_EQ(Committed("ProgressData"),
              R"({"PlayTimeSec":)" + std::to_string(playTime) + R"(,"Bomb":0.0,"Skills":[]})");
  }
}

TEST_F(SaveLoadServiceTest, AWriterThatFailsEndsTheSaveWithNothingStored) {
  Boot();
  Play(3, 4, {});
  Wallet()->Fail = true;
  // The clock comes before the wallet in the list, so its update has already run when the wallet
  // throws. The exception reaches the caller, and nothing of the half-gathered save may be stored.
  EXPECT_THROW(SaveLoad()->SaveProgress(SaveType::Manual), std::runtime_error);
  EXPECT_EQ(Committed("ProgressData"), kDefaultJson);
  // The end of the run saves once more and asks the wallet again, which would otherwise throw
  // there too.
  Wallet()->Fail = false;
}

TEST_F(SaveLoadServiceTest, AnEmptyKeyStoresNothingAndTheStartGoesOn) {
  WriteResource("Kivo/SaveLoadSettings.json", R"({"Debug": true, "PrefsKey": ""})");
  Boot();
  EXPECT_EQ(Wallet()->Started, Progress{});
  SaveLoad()->SaveProgress(SaveType::Manual);
  // One line comes from the start, which cannot store the default record, and one from the manual
  // save.
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre("Save key cannot be null or empty", "Save key cannot be null or empty"));
  EXPECT_TRUE(PlayerPrefs::List().empty());
}

}  // namespace
}  // namespace Kivo::Testing
