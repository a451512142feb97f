#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/sqlite_file.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;
using Operation = FaultyVfs::Operation;
using FileKind = FaultyVfs::FileKind;

class PlayerPrefsFaultTest : public EngineFixture {
 protected:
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
  vfs.Fail(Operation::Write, SQLITE_FULL);
  PlayerPrefs::Save();
  vfs.Heal();
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  ASSERT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
  EXPECT_THAT(Captured().Lines(LogChannel::Error)[0], HasSubstr("database or disk is full"));
  EXPECT_THAT(Captured().Lines(LogChannel::Error)[0], HasSubstr("the game goes on"));
  // The game still reads what it wrote.
  EXPECT_EQ(PlayerPrefs::GetInt("Lost"), 2);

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
    vfs.Fail(Operation::Write, SQLITE_IOERR_WRITE, failing);
    PlayerPrefs::SetInt("Round", failing + 2);
    PlayerPrefs::SetString("Text", round);
    PlayerPrefs::Save();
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
  EXPECT_EQ(PlayerPrefs::GetInt("Round"), writes + 1);
}

// A save as the game makes it: the progress record and a counter.
void SaveProgress(int round) {
  PlayerPrefs::SetString("ProgressData", R"({"PlayTimeSec":)" + std::to_string(round * 30) + R"(,"Bomb":)" +
                                             std::to_string(round * 1.5) + R"(,"Skills":[{"SkillId":1,"Level":3}]})");
  PlayerPrefs::SetInt("Saves", round);
  PlayerPrefs::Save();
}

TEST_F(PlayerPrefsFaultTest, WithAQuarterMegabyteFreeEverySaveOfHoursOfPlayGoesThrough) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  SaveProgress(0);
  vfs.LimitFreeSpace(DataDirectory(), 256 * 1024);
  // An automatic save every 30 s: 2000 saves are more than 16 hours of play.
  constexpr int kSaves = 2000;
  for (int round = 1; round <= kSaves; ++round) {
    SaveProgress(round);
    ASSERT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "save " << round << " failed";
  }
  PlayerPrefs::Close();
  EXPECT_EQ(vfs.Failures(), 0);
  vfs.Heal();
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetInt("Saves"), kSaves);
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

TEST_F(PlayerPrefsFaultTest, ASaveThatMeetsAFullDiskGivesTheJournalsSpaceBackAndGoesThrough) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  SaveProgress(0);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  for (int round = 1; round <= 3; ++round) SaveProgress(round);
  // Another program takes the last free byte while the journal holds three saves.
  vfs.LimitFreeSpace(DataDirectory(), 0);
  SaveProgress(4);
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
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
  // Copying the journal into the store, once every 16 pages, syncs the journal before,
  // the store after and the journal's new start: three syncs.
  constexpr int kSaves = 160;
  for (int i = 0; i < kSaves; ++i) {
    PlayerPrefs::SetInt("Counter", i);
    PlayerPrefs::Save();
  }
  EXPECT_LE(vfs.Count(Operation::Sync, FileKind::Wal) + vfs.Count(Operation::Sync, FileKind::Database),
            3 * (kSaves / 16 + 1));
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
  App().SetPaused(true);
  EXPECT_GT(vfs.Count(Operation::Sync, FileKind::Database), 0);
  App().SetPaused(false);
  PlayerPrefs::SetInt("Progress", 2);
  vfs.Heal();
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
    vfs.Heal();
  }
  EXPECT_EQ(reader.Value("Paused"), "1");
  EXPECT_EQ(PlayerPrefs::GetInt("Paused"), 1);
}

TEST_F(PlayerPrefsFaultTest, AStoreThatCannotBeReadAtOpenIsNeverSetAside) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Kept", 1);
  PlayerPrefs::Close();
  for (int succeeding = 0; succeeding < 4; ++succeeding) {
    vfs.Heal();
    vfs.Fail(Operation::Read, SQLITE_IOERR_READ, succeeding);
    PlayerPrefs::Open(DataDirectory());
    vfs.Heal();
    PlayerPrefs::Close();
  }
  for (const auto& entry : std::filesystem::directory_iterator(DataDirectory())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
}

TEST(PlayerPrefsExitTest, ALastCommitThatFailsAtExitIsReportedOnTheConsole) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto directory = std::filesystem::temp_directory_path() / ("kivo-exit-" + std::to_string(getpid()));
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
