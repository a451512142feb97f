/*
 * Puts the preferences store on a faulty SQLite file layer and checks that no failure loses a
 * change or leaves half a save behind. Tests arrange a fault through vfs, call Save, Close or
 * Open, then lift the fault with Heal and look again. PlayerPrefs shows what the game sees, while
 * a separate SqliteFile reader shows what has been committed, and the difference between the two
 * is the point of most checks. The store and the fault layer are shared by the whole process, so
 * faults must be lifted before other work can rely on the disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/obey_file_modes.h"
#include "tests/common/sqlite_file.h"

namespace Engine::Testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Operation = FaultyVfs::Operation;
using FileKind = FaultyVfs::FileKind;

class PlayerPrefsFaultTest : public EngineFixture {
 protected:
  // The fault layer is one shared instance, so it is healed on the way in and on the way out; a
  // fault left by one test would otherwise hit the next.
  PlayerPrefsFaultTest() : vfs(FaultyVfs::Instance()) { vfs.Heal(); }
  ~PlayerPrefsFaultTest() override { vfs.Heal(); }

  std::filesystem::path StoreFile() const { return DataDirectory() / PlayerPrefs::kFileName; }

  FaultyVfs& vfs;
};

TEST_F(PlayerPrefsFaultTest, AFailedCommitKeepsItsWritesForTheNextSaveWhichIsOneTransaction) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Before", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("Lost", 2);
  PlayerPrefs::SetString("AlsoLost", "x");
  // The fault lasts until Heal, so the save cannot get through by trying again within the same
  // call.
  vfs.Fail(Operation::Write, SQLITE_FULL);
  PlayerPrefs::Save();
  vfs.Heal();
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  ASSERT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
  EXPECT_THAT(Captured().Lines(LogChannel::Error)[0], HasSubstr("database or disk is full"));
  EXPECT_THAT(Captured().Lines(LogChannel::Error)[0], HasSubstr("the game goes on"));
  // The game still reads what it wrote.
  EXPECT_EQ(PlayerPrefs::GetInt("Lost"), 2);

  // A second connection sees committed data only, so "absent" means that the value has not been
  // committed, even though GetInt already returns it.
  SqliteFile reader(StoreFile());
  PlayerPrefs::SetInt("Later", 3);
  EXPECT_EQ(reader.Value("Later"), "absent") << "a write after the failure committed on its own";
  EXPECT_EQ(reader.Value("Lost"), "absent");
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(reader.Value("Before"), "1");
  EXPECT_EQ(reader.Value("Lost"), "2");
  EXPECT_EQ(reader.Value("AlsoLost"), "x");
  EXPECT_EQ(reader.Value("Later"), "3");
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
}

TEST_F(PlayerPrefsFaultTest, AtEveryFailingWriteASaveIsAllOrNothingAndTheNextSaveCompletesIt) {
  // Counts the writes of one save, then fails each of them in turn.
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Round", 0);
  PlayerPrefs::Save();
  // Healing right before the save makes the counts below cover this save alone, without the writes
  // of the setup.
  vfs.Heal();
  PlayerPrefs::SetInt("Round", 1);
  PlayerPrefs::SetString("Text", "1");
  PlayerPrefs::Save();
  const int writes = vfs.Count(Operation::Write, FileKind::Wal) + vfs.Count(Operation::Write, FileKind::Database);
  ASSERT_GT(writes, 0);

  SqliteFile reader(StoreFile());
  for (int failing = 0; failing < writes; ++failing) {
    const std::string round = std::to_string(failing + 2);
    vfs.Heal();
    // The last argument lets that many writes succeed first: 0 fails the first write and writes -
    // 1 the last.
    vfs.Fail(Operation::Write, SQLITE_IOERR_WRITE, failing);
    PlayerPrefs::SetInt("Round", failing + 2);
    PlayerPrefs::SetString("Text", round);
    PlayerPrefs::Save();
    // Either the old or the new round may be in the store after the failure, so the test fixes
    // neither. Both keys have to show the same one, since a mix would mean half a save.
    const std::string committed = reader.Value("Round");
    EXPECT_EQ(reader.Value("Text"), committed) << "write " << failing;
    EXPECT_EQ(PlayerPrefs::GetString("Text"), round) << "write " << failing;
    vfs.Heal();
    PlayerPrefs::Save();
    EXPECT_EQ(reader.Value("Round"), round) << "write " << failing;
    EXPECT_EQ(reader.Value("Text"), round) << "write " << failing;
  }
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  // Rounds in the loop start at 2 because the setup used 0 and 1. With 3 writes they are 2, 3 and
  // 4, so the last is writes + 1.
  EXPECT_EQ(PlayerPrefs::GetInt("Round"), writes + 1);
}

// A save as the game makes it: the progress record and a counter.
void SaveProgress(int round) {
  // std::to_string writes six decimals, so round 3 stores a PlayTimeSec of 90 and a Bomb of
  // 4.500000. The record grows only with its digits, and each save replaces about as much as the
  // one before.
  PlayerPrefs::SetString("ProgressData", R"({"PlayTimeSec":)" + std::to_string(round * 30) + R"(,"Bomb":)" +
                                             std::to_string(round * 1.5) + R"(,"Skills":[{"SkillId":1,"Level":3}]})");
  PlayerPrefs::SetInt("Saves", round);
  PlayerPrefs::Save();
}

TEST_F(PlayerPrefsFaultTest, WithAQuarterMegabyteFreeEverySaveOfHoursOfPlayGoesThrough) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  // The store is created before space gets short, so the limit applies to saving alone.
  SaveProgress(0);
  vfs.LimitFreeSpace(DataDirectory(), 256 * 1024);
  // An automatic save every 30 s: 2000 saves are more than 16 hours of play.
  constexpr int kSaves = 2000;
  for (int round = 1; round <= kSaves; ++round) {
    SaveProgress(round);
    ASSERT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "save " << round << " failed";
  }
  PlayerPrefs::Close();
  // Checked after Close, so the writes made on closing count as well. Zero failures means that the
  // saves stayed within the limit, not that they recovered from a refusal.
  EXPECT_EQ(vfs.Failures(), 0);
  vfs.Heal();
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetInt("Saves"), kSaves);
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

TEST_F(PlayerPrefsFaultTest, ASaveThatMeetsAFullDiskGivesTheJournalsSpaceBackAndGoesThrough) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  SaveProgress(0);
  // Closing and opening again starts a fresh journal, so it holds just the three saves that
  // follow.
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  for (int round = 1; round <= 3; ++round) SaveProgress(round);
  // Another program takes the last free byte while the journal holds three saves.
  vfs.LimitFreeSpace(DataDirectory(), 0);
  SaveProgress(4);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  // Together with the empty error log this shows that a write was refused and that the same Save
  // call still got through.
  EXPECT_GT(vfs.Failures(), 0) << "the disk never refused anything";
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
  vfs.Heal();
  SqliteFile reader(StoreFile());
  EXPECT_EQ(reader.Value("Saves"), "4");
}

TEST_F(PlayerPrefsFaultTest, RegularSavesWaitForTheDiskOnlyToCopyTheJournalAndDurableOnesDo) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  vfs.Heal();
  for (int i = 0; i < 10; ++i) {
    PlayerPrefs::SetInt("Counter", i);
    PlayerPrefs::Save();
  }
  EXPECT_EQ(vfs.Count(Operation::Sync, FileKind::Wal) + vfs.Count(Operation::Sync, FileKind::Database), 0);
  // Copying the journal into the store, once every 32 pages, syncs the journal before,
  // the store after and the journal's new start: three syncs.
  constexpr int kSaves = 160;
  for (int i = 0; i < kSaves; ++i) {
    PlayerPrefs::SetInt("Counter", i);
    PlayerPrefs::Save();
  }
  // 160 / 32 + 1 = 6 copies at three syncs each allow 18 syncs, while a sync for each save would
  // take at least 160. The added 1 leaves room for pages from the ten saves before.
  EXPECT_LE(vfs.Count(Operation::Sync, FileKind::Wal) + vfs.Count(Operation::Sync, FileKind::Database),
            3 * (kSaves / 32 + 1));
  {
    const PlayerPrefs::DurableSaves durable;
    PlayerPrefs::SetInt("Counter", 10);
    PlayerPrefs::Save();
    EXPECT_GT(vfs.Count(Operation::Sync, FileKind::Wal), 0) << "the save returned before it was on disk";
  }
  // The end of a durable stretch also makes the earlier regular saves durable.
  for (int i = 11; i < 20; ++i) {
    PlayerPrefs::SetInt("Counter", i);
    PlayerPrefs::Save();
  }
  // Resets the counts, so the sync found below belongs to the durable scope. No save is made
  // inside it, which leaves the scope itself to bring the nine earlier saves to disk.
  vfs.Heal();
  { const PlayerPrefs::DurableSaves durable; }
  EXPECT_GT(vfs.Count(Operation::Sync, FileKind::Database), 0);
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

TEST_F(PlayerPrefsFaultTest, PausingAndShuttingDownTheApplicationMakeTheSavesDurable) {
  StartApplication();
  PlayerPrefs::SetInt("Progress", 1);
  PlayerPrefs::Save();
  vfs.Heal();
  // The save before was a regular one, so this sync of the store comes from pausing.
  App().SetPaused(true);
  EXPECT_GT(vfs.Count(Operation::Sync, FileKind::Database), 0);
  App().SetPaused(false);
  PlayerPrefs::SetInt("Progress", 2);
  vfs.Heal();
  // The second value was set without a Save, so shutting down has to commit it as well as sync it.
  App().Shutdown();
  EXPECT_GT(vfs.Count(Operation::Sync, FileKind::Wal), 0);
  SqliteFile reader(StoreFile());
  EXPECT_EQ(reader.Value("Progress"), "2");
}

TEST_F(PlayerPrefsFaultTest, ADurableSaveWhoseSyncFailsIsReportedAndSavedAgain) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  SqliteFile reader(StoreFile());
  {
    const PlayerPrefs::DurableSaves durable;
    PlayerPrefs::SetInt("Paused", 1);
    vfs.Fail(Operation::Sync, SQLITE_IOERR_FSYNC);
    PlayerPrefs::Save();
    EXPECT_FALSE(Captured().Lines(LogChannel::Error).empty());
    // Healed inside the scope, so the end of the durable stretch meets a working disk. No other
    // Save call follows, yet the value must be in the store afterwards.
    vfs.Heal();
  }
  EXPECT_EQ(reader.Value("Paused"), "1");
  EXPECT_EQ(PlayerPrefs::GetInt("Paused"), 1);
}

TEST_F(PlayerPrefsFaultTest, AStoreThatCannotBeReadAtOpenIsNeverSetAside) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Kept", 1);
  PlayerPrefs::Close();
  // Moves the failing read through the first four reads of opening. The result of Open is ignored,
  // because what matters is that a read error is not taken for damage and the file stays in place.
  for (int succeeding = 0; succeeding < 4; ++succeeding) {
    vfs.Heal();
    vfs.Fail(Operation::Read, SQLITE_IOERR_READ, succeeding);
    PlayerPrefs::Open(DataDirectory());
    vfs.Heal();
    // Closed after healing, so that the fault hits the opening and not the closing.
    PlayerPrefs::Close();
  }
  for (const auto& entry : std::filesystem::directory_iterator(DataDirectory())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
}

// Makes the data directory's store unwritable for as long as the result lives.
using Blockade = std::function<std::shared_ptr<void>(const std::filesystem::path& directory)>;

struct BlockedStartCase {
  std::string Name;
  bool Stored;  // a store from an earlier run is there
  // Sets up the obstacle and returns its guard; dropping the guard makes the store writable again.
  Blockade Block;
  friend void PrintTo(const BlockedStartCase& c, std::ostream* out) { *out << c.Name; }
};

std::shared_ptr<void> FullDisk(const std::filesystem::path& directory) {
  FaultyVfs::Instance().LimitFreeSpace(directory, 0);
  // A shared_ptr built from nullptr with a deleter still runs the deleter when its last owner lets
  // go, which makes it a plain scope guard.
  return std::shared_ptr<void>(nullptr, [](void*) { FaultyVfs::Instance().Heal(); });
}

std::shared_ptr<void> ReadOnlyFolder(const std::filesystem::path& directory) {
  std::filesystem::permissions(directory, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  auto obey = std::make_shared<ObeyFileModes>();
  // The guard owns obey, so the file modes are obeyed for as long as the blockade lasts. The
  // lambda is mutable because reset changes its captured pointer.
  return std::shared_ptr<void>(nullptr, [directory, obey](void*) mutable {
    obey.reset();
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
  });
}

class BlockedStartTest : public PlayerPrefsFaultTest, public ::testing::WithParamInterface<BlockedStartCase> {};

TEST_P(BlockedStartTest, ReadsTheStoredValuesAndSavesOnceTheStoreCanBeWritten) {
  const std::string stored = GetParam().Stored ? R"({"PlayTimeSec":27724})" : "";
  // The directory must exist before it is blocked: without an earlier store nothing has created
  // it, and setting permissions on a missing path throws.
  std::filesystem::create_directories(DataDirectory());
  if (GetParam().Stored) {
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    PlayerPrefs::SetString("ProgressData", stored);
    PlayerPrefs::Close();
  }
  auto blockade = GetParam().Block(DataDirectory());
  // Opening succeeds although nothing can be written, because the run can go on with the values it
  // read.
  EXPECT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetString("ProgressData"), stored);
  auto errors = Captured().Lines(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], StartsWith("Preferences store: cannot open '" + StoreFile().string() + "' for writing: "));
  EXPECT_THAT(errors[0], EndsWith("; this run reads what it holds and tries to open it again at every save"));

  PlayerPrefs::SetString("ProgressData", R"({"PlayTimeSec":27754})");
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  errors = Captured().Lines(LogChannel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[1], StartsWith("Preferences store: saving failed: '" + StoreFile().string() +
                                    "' cannot be opened for writing: "));
  // The number in brackets counts the changes still waiting, here the single key set above.
  EXPECT_THAT(errors[1], EndsWith("; the unsaved changes (1) are kept and saved again at the next save; the game "
                                  "goes on"));

  blockade.reset();
  // No new change is made before this call: Save itself opens the store for writing and commits
  // the change kept from the failed attempt.
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_THAT(Captured().Lines(LogChannel::Info), ::testing::Contains("Preferences store: '" + StoreFile().string() +
                                                                      "' can be written now; saving goes on normally"));
  SqliteFile reader(StoreFile());
  EXPECT_EQ(reader.Value("ProgressData"), R"({"PlayTimeSec":27754})");
  PlayerPrefs::SetInt("AfterwardsAsUsual", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(reader.Value("AfterwardsAsUsual"), "1");
  // Still the two errors from before, so recovering and later saves add none.
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Starts, BlockedStartTest,
                         ::testing::Values(BlockedStartCase{"FullDisk", true, FullDisk},
                                           BlockedStartCase{"FullDiskAndNoStoreYet", false, FullDisk},
                                           BlockedStartCase{"ReadOnlyFolder", true, ReadOnlyFolder},
                                           BlockedStartCase{"ReadOnlyFolderAndNoStoreYet", false, ReadOnlyFolder}),
                         [](const auto& testCase) { return testCase.param.Name; });

// No Save is called while the disk is full or after, so Close alone has to open the store for
// writing and carry over both the deletion and the addition.
TEST_F(PlayerPrefsFaultTest, AChangeMadeOverTheStoreThatWasReadIsSavedWhenTheRunEnds) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Kept", 1);
  PlayerPrefs::SetInt("Deleted", 2);
  PlayerPrefs::Close();
  {
    auto blockade = FullDisk(DataDirectory());
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    PlayerPrefs::DeleteKey("Deleted");
    PlayerPrefs::SetInt("Added", 3);
  }
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  std::vector<std::string> keys;
  for (const auto& entry : PlayerPrefs::List()) keys.push_back(entry.Key);
  // Added was written after Kept and still comes first, so List must return its entries in key
  // order.
  EXPECT_EQ(keys, (std::vector<std::string>{"Added", "Kept"}));
}

TEST(PlayerPrefsExitTest, ALastCommitThatFailsAtExitIsReportedOnTheConsole) {
  // In this style the child process runs the test binary afresh, so no earlier test has already
  // created the store or the console, and the order in which the two come to life is the one
  // below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto directory = std::filesystem::temp_directory_path() / ("kivo-exit-" + std::to_string(getpid()));
  // std::exit destroys static objects, and the last commit happens there, after the console is
  // gone. The message must still reach stderr, which the pattern is matched against, and the
  // failed commit must not change the exit code. The directory name is built from the process id,
  // so the child works in one of its own and removes it before leaving.
  EXPECT_EXIT(
      {
        auto& vfs = FaultyVfs::Instance();
        PlayerPrefs::Open(directory);
        // The console comes to life after the store, as in the game, so it goes first at exit.
        Console::Log("running");
        PlayerPrefs::SetInt("Unsaved", 1);
        vfs.Fail(Operation::Write, SQLITE_IOERR_WRITE);
        std::filesystem::remove_all(directory);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "Preferences store: .*disk I/O error");
}

}  // namespace
}  // namespace Engine::Testing
