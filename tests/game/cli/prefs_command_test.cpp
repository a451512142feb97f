/*
 * Runs the preferences command in process on a store in the fixture's data directory and checks
 * its exit code, printed text and logged errors. In a typical test WriteStore fills and closes a
 * store through PlayerPrefs, raw SQL may then bend it, Run calls the command and Errors reads the
 * log. Code 0 means done, 1 that the store or the key could not be served, and 2 that the
 * arguments were wrong. Messages gather in the log over a whole test, so loops that compare them
 * case by case clear it first.
 */
#include "game/cli/prefs_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/data_directory_lock.h"
#include "engine/prefs/player_prefs.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/obey_file_modes.h"
#include "tests/common/sqlite_file.h"

namespace App::Testing {
namespace {

using Engine::LogChannel;
using Engine::PlayerPrefs;
using Engine::Testing::FaultyVfs;
using Engine::Testing::SqliteFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each action with the arguments it takes.
const std::pair<std::string, std::vector<std::string>> kEveryAction[] = {
    {"list", {}}, {"get", {"Key"}}, {"delete", {"Key"}}, {"clear", {}}};

class PrefsCommandTest : public Engine::Testing::EngineFixture {
 protected:
  struct Result {
    int Code;
    std::string Out;
  };

  // Output comes back through a string stream and the exit code as a plain return value. Errors do
  // not appear in Out: they go to the log's error channel, so a failing run can be checked for
  // having printed nothing.
  Result Run(const std::string& action, const std::vector<std::string>& arguments = {}) {
    std::ostringstream out;
    const int code = Cli::RunPrefsCommand(DataDirectory(), action, arguments, out);
    return {code, out.str()};
  }
  std::filesystem::path StoreFile() const { return DataDirectory() / PlayerPrefs::kFileName; }
  // A store as a game leaves it, closed.
  void WriteStore(const std::function<void()>& write) {
    // PlayerPrefs is used through static calls, so one store is open at a time. Closing it here
    // makes the command work from what is on disk, not from a store the test still holds open.
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    write();
    PlayerPrefs::Close();
  }
  std::vector<std::string> Errors() { return Captured().Lines(LogChannel::Error); }
};

TEST_F(PrefsCommandTest, ListEscapesControlCharactersAndGetPrintsTheWholeValue) {
  // The explicit length keeps the zero byte: without it the string would end after "a".
  const std::string withZero("a\0b", 3);
  WriteStore([&] {
    PlayerPrefs::SetInt("Count", 3);
    PlayerPrefs::SetFloat("Pitch", 0.25f);
    PlayerPrefs::SetString("Zero", withZero);
    PlayerPrefs::SetString("Lines\tand\ttabs", "one\ntwo\r\\");
    PlayerPrefs::SetString("Terminal", "\x1b[2J\x7f\xc2\x9b");
    PlayerPrefs::SetString("Accents", "h\xc3\xa9llo");
    PlayerPrefs::SetString("Broken", "\xff\xc3");
  });
  const auto list = Run("list");
  EXPECT_EQ(list.Code, 0);
  EXPECT_EQ(list.Out,
            "Accents\ttext\th\xc3\xa9llo\n"
            "Broken\ttext\t\\xff\\xc3\n"
            "Count\tint\t3\n"
            "Lines\\tand\\ttabs\ttext\tone\\ntwo\\r\\\\\n"
            "Pitch\tfloat\t0.25\n"
            "Terminal\ttext\t\\x1b[2J\\x7f\\u009b\n"
            "Zero\ttext\ta\\x00b\n");
  // For one key the value is printed raw, with just a line end added, so even the zero byte comes
  // through.
  EXPECT_EQ(Run("get", {"Zero"}).Out, withZero + "\n");
  EXPECT_EQ(Run("get", {"Lines\tand\ttabs"}).Out, "one\ntwo\r\\\n");
  EXPECT_EQ(Run("get", {"Count"}).Out, "3\n");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PrefsCommandTest, WithoutAStoreItSaysSoAndCreatesNothing) {
  for (const auto& [action, arguments] : kEveryAction) {
    EXPECT_EQ(Run(action, arguments).Code, 1) << action;
  }
  // At this point not even the directory exists, and delete and clear must not have made it for a
  // lock or a store. The second half repeats the check with list on a directory that exists but is
  // empty.
  EXPECT_FALSE(std::filesystem::exists(DataDirectory()));
  EXPECT_THAT(Errors(), ::testing::Each("No preferences store in '" + DataDirectory().string() + "'"));
  std::filesystem::create_directories(DataDirectory());
  EXPECT_EQ(Run("list").Code, 1);
  EXPECT_TRUE(std::filesystem::is_empty(DataDirectory()));
}

TEST_F(PrefsCommandTest, ReadsAStoreInAFolderNobodyMayWrite) {
  WriteStore([] { PlayerPrefs::SetString("Name", "Varnokel"); });
  std::filesystem::permissions(DataDirectory(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Declared out here so that the results outlive the inner block; they are checked only after the
  // directory's modes are restored.
  Result list;
  Result get;
  {
    const Engine::Testing::ObeyFileModes obey;
    list = Run("list");
    get = Run("get", {"Name"});
  }
  // Write access comes back before the checks, since an ordinary user cannot remove files from a
  // directory without it.
  std::filesystem::permissions(DataDirectory(), std::filesystem::perms::owner_all);
  EXPECT_EQ(list.Code, 0);
  EXPECT_EQ(list.Out, "Name\ttext\tVarnokel\n");
  EXPECT_EQ(get.Code, 0);
  EXPECT_EQ(get.Out, "Varnokel\n");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PrefsCommandTest, ReadsWhileAGameRunsButDoesNotEditUnderIt) {
  WriteStore([] { PlayerPrefs::SetInt("Kept", 1); });
  // The test process plays the running game: it takes the directory's lock and keeps the store
  // open. This is why the refusal quoted below names getpid() as the process in the way.
  const Engine::DataDirectoryLock game(DataDirectory());
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Live", 2);
  PlayerPrefs::Save();

  EXPECT_EQ(Run("get", {"Live"}).Out, "2\n");
  EXPECT_EQ(Run("list").Out, "Kept\tint\t1\nLive\tint\t2\n");
  EXPECT_EQ(Run("delete", {"Kept"}).Code, 1);
  EXPECT_EQ(Run("clear").Code, 1);
  const auto errors = Errors();
  // Two messages, one for delete and one for clear, also show that the reads logged nothing. The
  // size is asserted because errors[0] is read next.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("is in use by process " + std::to_string(getpid())));
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
}

TEST_F(PrefsCommandTest, DeleteAndClearChangeTheStore) {
  WriteStore([] {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
  });
  EXPECT_EQ(Run("delete", {"A"}).Code, 0);
  EXPECT_EQ(Run("list").Out, "B\tint\t2\n");
  // The key went with the first delete, so the same call now fails. It accounts for the only error
  // expected at the end.
  EXPECT_EQ(Run("delete", {"A"}).Code, 1);
  EXPECT_EQ(Run("clear").Code, 0);
  EXPECT_EQ(Run("list").Out, "");
  EXPECT_THAT(Errors(), ElementsAre("No preference 'A' in '" + StoreFile().string() + "'"));
}

TEST_F(PrefsCommandTest, ClearSaysHowManyKeysItRemovedUnreadableOnesIncluded) {
  const struct {
    int Keys;
    const char* Said;
  } cases[] = {{0, "Removed 0 keys\n"}, {1, "Removed 1 key\n"}, {3, "Removed 3 keys\n"}};
  for (const auto& test : cases) {
    // The rounds share one store file: the clear at the end of a round leaves it empty for the
    // next, so the count said is that round's alone.
    WriteStore([&] {
      for (int i = 0; i < test.Keys; ++i) PlayerPrefs::SetInt("Key" + std::to_string(i), i);
    });
    if (test.Keys > 0) {
      SqliteFile raw(StoreFile());
      // 4294967296 is 2 to the power 32 and does not fit the 32-bit integer its kind promises, so
      // Key0 becomes unreadable. It still counts: with three keys, one of them unreadable, the
      // command says 3.
      ASSERT_TRUE(raw.Execute("UPDATE prefs SET value = 4294967296 WHERE key = 'Key0';"));
    }
    const auto clear = Run("clear");
    EXPECT_EQ(clear.Code, 0) << test.Keys;
    EXPECT_EQ(clear.Out, test.Said);
    EXPECT_EQ(Run("list").Out, "");
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PrefsCommandTest, ArgumentsAnActionDoesNotTakeAreRefusedAndTheStoreIsLeftAsItIs) {
  // An empty KEY is refused like an absent one. Arguments quoted in a message are escaped as in
  // the list, so the raw escape byte in "B\x1b" does not reach the terminal.
  const struct {
    std::string Action;
    std::vector<std::string> Arguments;
    std::string Error;
  } cases[] = {
      {"clear", {"ProgressData"}, "prefs clear takes no arguments, but was given 'ProgressData'"},
      {"clear", {"A", "B"}, "prefs clear takes no arguments, but was given 'A', 'B'"},
      {"list", {"A"}, "prefs list takes no arguments, but was given 'A'"},
      {"get", {}, "prefs get needs a KEY"},
      {"get", {""}, "prefs get needs a KEY"},
      {"get", {"A", "B"}, "prefs get takes one KEY, but was given 'A', 'B'"},
      {"delete", {}, "prefs delete needs a KEY"},
      {"delete", {"A", "B\x1b"}, "prefs delete takes one KEY, but was given 'A', 'B\\x1b'"},
      {"wipe", {}, "prefs: unknown action 'wipe'; it is list, get KEY, delete KEY or clear"},
  };
  WriteStore([] {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
  });
  for (const auto& test : cases) {
    Captured().Clear();
    const auto result = Run(test.Action, test.Arguments);
    EXPECT_EQ(result.Code, 2) << test.Error;
    EXPECT_EQ(result.Out, "") << test.Error;
    EXPECT_THAT(Errors(), ElementsAre(test.Error));
  }
  EXPECT_EQ(Run("list").Out, "A\tint\t1\nB\tint\t2\n");
}

TEST_F(PrefsCommandTest, ListAndGetOpenOnlyRegularFiles) {
  // A FIFO blocks whoever opens it for reading until a writer comes: the command must
  // not open one. Should it, the alarm ends the test instead of a hang.
  const struct {
    // Fifo is the suffix added to the store's file name. An empty one puts the FIFO in the place
    // of the store itself; the other two are the names SQLite uses for its write-ahead log and
    // shared memory beside the database.
    const char* Name;
    const char* Fifo;
  } cases[] = {{"store", ""}, {"journal", "-wal"}, {"shared memory", "-shm"}};
  for (const auto& test : cases) {
    std::filesystem::remove_all(DataDirectory());
    // The side files need a real store next to them. For the store case nothing is written,
    // because mkfifo fails on a path that exists, and the next line then creates the bare
    // directory.
    if (*test.Fifo != '\0') WriteStore([] { PlayerPrefs::SetInt("Key", 1); });
    std::filesystem::create_directories(DataDirectory());
    const auto fifo = StoreFile().string() + test.Fifo;
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << test.Name;
    Captured().Clear();
    alarm(60);
    const auto list = Run("list");
    const auto get = Run("get", {"Key"});
    // Cancels the pending alarm, whose signal would otherwise end the process during a later test.
    alarm(0);
    EXPECT_EQ(list.Code, 1) << test.Name;
    EXPECT_EQ(get.Code, 1) << test.Name;
    EXPECT_THAT(Errors(), ::testing::Each(HasSubstr(": '" + std::filesystem::path(fifo).filename().string() +
                                                    "' is not a regular file")))
        << test.Name;
    // Each also accepts an empty list, so the count is what proves that both list and get
    // complained.
    EXPECT_EQ(Errors().size(), 2u) << test.Name;
  }
}

TEST_F(PrefsCommandTest, AStoreItCannotReadWholeIsAnErrorAndLeftAsItIs) {
  const struct {
    const char* Name;
    std::string Sql;
    const char* Error;
  } cases[] = {
      {"newer", std::string(Engine::Testing::kPrefsTableSql) + "PRAGMA user_version = 2;",
       "was written by a newer version of the game (written by format version 2); this version does not read it"},
      {"damaged", "CREATE TABLE prefs (name TEXT);", "is damaged (its tables are not the preferences table"},
  };
  for (const auto& test : cases) {
    std::filesystem::remove_all(DataDirectory());
    std::filesystem::create_directories(DataDirectory());
    {
      // The block closes this connection before the command opens the file, so no side files of
      // its own are left to disturb the count of directory entries below.
      SqliteFile raw(StoreFile());
      ASSERT_TRUE(raw.Execute(test.Sql)) << raw.Error();
    }
    Captured().Clear();
    for (const auto& [action, arguments] : kEveryAction) {
      EXPECT_EQ(Run(action, arguments).Code, 1) << test.Name << " " << action;
    }
    EXPECT_THAT(Errors(), ::testing::Each(HasSubstr(test.Error))) << test.Name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDirectory()), {}), 2) << "store and lock only";
  }
}

TEST_F(PrefsCommandTest, AnUnreadableValueFailsListAndGetAndCanBeDeleted) {
  WriteStore([] { PlayerPrefs::SetInt("Fine", 1); });
  {
    SqliteFile raw(StoreFile());
    ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES ('Odd', 'int', 4294967296);"));
  }
  const auto list = Run("list");
  EXPECT_EQ(list.Code, 1);
  // One bad row does not hide the readable ones: they are still printed, and the exit code tells
  // that the list is incomplete.
  EXPECT_EQ(list.Out, "Fine\tint\t1\n");
  EXPECT_EQ(Run("get", {"Odd"}).Code, 1);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("'Odd' cannot be read (kind 'int' holding an integer beyond 32 bits)"),
                                    HasSubstr("'Odd' cannot be read")));
  // Deleting goes by key and does not need the value, which makes it the way out of an unreadable
  // entry; afterwards list succeeds again.
  EXPECT_EQ(Run("delete", {"Odd"}).Code, 0);
  EXPECT_EQ(Run("list").Code, 0);
}

TEST_F(PrefsCommandTest, AtEveryFailingReadTheListIsWholeOrAnError) {
  WriteStore([] {
    // About 30,000 bytes of values spread the store over several database pages, so that a list
    // takes more than one read and can fail partway.
    for (int i = 0; i < 100; ++i) PlayerPrefs::SetString("Key" + std::to_string(i), std::string(300, 'v'));
  });
  auto& vfs = FaultyVfs::Instance();
  vfs.Heal();
  const std::string whole = Run("list").Out;
  const int reads = vfs.Count(FaultyVfs::Operation::Read, FaultyVfs::FileKind::Database) +
                    vfs.Count(FaultyVfs::Operation::Read, FaultyVfs::FileKind::Wal) +
                    vfs.Count(FaultyVfs::Operation::Read, FaultyVfs::FileKind::Other);
  ASSERT_GT(reads, 0);
  // An undisturbed list gave the reference text and the number of reads. Including reads itself
  // covers the last one whether the failing position counts from zero or from one.
  for (int failing = 0; failing <= reads; ++failing) {
    vfs.Heal();
    vfs.Fail(FaultyVfs::Operation::Read, SQLITE_IOERR_READ, failing);
    Captured().Clear();
    const auto list = Run("list");
    vfs.Heal();
    // Partial output is allowed if an error goes with it; what must not happen is a shortened list
    // with exit code 0.
    if (list.Code == 0) {
      EXPECT_EQ(list.Out, whole) << "read " << failing;
    } else {
      EXPECT_THAT(Errors(), ::testing::Not(IsEmpty())) << "read " << failing;
    }
  }
}

}  // namespace
}  // namespace App::Testing
