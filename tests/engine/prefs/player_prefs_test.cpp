/*
 * Checks PlayerPrefs, a store of ints, floats and texts in an SQLite file, both through its static
 * calls and through raw SQLite access to the same file. The damage tests run as a pipeline: a
 * maker lays out a broken store and returns the valid rows it wrote, Open sets the file aside and
 * salvages it, and the result is compared with independent reads of the copy. Other tests cover
 * stores that are newer, busy or hold odd values, and a forked writer killed in the middle of its
 * writes. PlayerPrefs is state shared by the whole process, so a test has to Close it before it
 * replaces the file or forks.
 */
#include "engine/prefs/player_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/common/engine_fixture.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/obey_file_modes.h"
#include "tests/common/sqlite_file.h"

namespace Engine::Testing {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

// A file that cannot be opened reads as an empty string rather than as an error. The damage tests
// use this to compare journals: a store without a "-wal" file matches a copy without one.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerPrefsTest : public EngineFixture {
 protected:
  // Through the faulty VFS, unarmed: a busy store's waits pass on the virtual clock.
  PlayerPrefsTest() { FaultyVfs::Instance().Heal(); }
  std::filesystem::path StoreFile() const { return DataDirectory() / PlayerPrefs::kFileName; }
  // Nothing is saved explicitly here, so whatever a test finds afterwards was written by an
  // earlier Save or by Close itself. A failed ASSERT leaves only this helper, not the test that
  // called it.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  }
};

// Check runs several times against different sessions of the store, so it must only read. PrintTo
// makes the test framework show the name instead of the bytes of the struct.
struct ValueCase {
  std::string Name;
  std::function<void()> Set;
  std::function<void()> Check;
  friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.Name; }
};

class PrefsValueTest : public PlayerPrefsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PrefsValueTest, RoundTripsInTheSessionAndAcrossCloseAndOpen) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetFilePath(), StoreFile());
  GetParam().Set();
  // Before any Save, so the values must already be visible to the session that set them.
  GetParam().Check();
  PlayerPrefs::Save();
  Reopen();
  GetParam().Check();
  // Close saves what was set since the last Save.
  PlayerPrefs::SetInt("AfterSave", 1);
  // There is no Save between the SetInt above and this call.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("AfterSave"), 1);
  GetParam().Check();
}

// The explicit length of 3 keeps the zero byte and the 'b'. Built from the pointer alone, the
// string would end at the zero and hold just "a".
const std::string kTextWithZero("a\0b", 3);

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsValueTest,
    ::testing::Values(ValueCase{"Ints",
                                [] {
                                  PlayerPrefs::SetInt("Zero", 0);
                                  PlayerPrefs::SetInt("Min", std::numeric_limits<std::int32_t>::min());
                                  PlayerPrefs::SetInt("Max", std::numeric_limits<std::int32_t>::max());
                                },
                                [] {
                                  // The default of 5 differs from the stored 0, so a key that was
                                  // lost cannot pass for a stored zero.
                                  EXPECT_EQ(PlayerPrefs::GetInt("Zero", 5), 0);
                                  EXPECT_EQ(PlayerPrefs::GetInt("Min"), std::numeric_limits<std::int32_t>::min());
                                  EXPECT_EQ(PlayerPrefs::GetInt("Max"), std::numeric_limits<std::int32_t>::max());
                                }},
                      ValueCase{"Floats",
                                [] {
                                  PlayerPrefs::SetFloat("Tenth", 0.1f);
                                  PlayerPrefs::SetFloat("Negative", -3.5f);
                                  PlayerPrefs::SetFloat("Tiny", 1e-30f);
                                },
                                [] {
                                  // These comparisons are exact. A float widened to a double and
                                  // narrowed again keeps its value, whereas a detour through
                                  // rounded decimal text could change 0.1f or flatten 1e-30f to
                                  // zero.
                                  EXPECT_EQ(PlayerPrefs::GetFloat("Tenth"), 0.1f);
                                  EXPECT_EQ(PlayerPrefs::GetFloat("Negative"), -3.5f);
                                  EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1e-30f);
                                }},
                      ValueCase{"Texts",
                                [] {
                                  PlayerPrefs::SetString("Empty", "");
                                  PlayerPrefs::SetString("Accented", "h\u00e9llo w\u00f6rld");
                                  PlayerPrefs::SetString("WithZero", kTextWithZero);
                                  // Two sets of one key before any save: the later value must win,
                                  // in memory and in the file.
                                  PlayerPrefs::SetString("Overwritten", "first");
                                  PlayerPrefs::SetString("Overwritten", "second");
                                },
                                [] {
                                  EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
                                  EXPECT_EQ(PlayerPrefs::GetString("Accented"), "h\u00e9llo w\u00f6rld");
                                  EXPECT_EQ(PlayerPrefs::GetString("WithZero"), kTextWithZero);
                                  EXPECT_EQ(PlayerPrefs::GetString("Overwritten"), "second");
                                }}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherKindGivesTheDefault) {
  // The text "5", the int 5 and the float 5.0f would be easy to convert into one another. The
  // defaults 42 and 4.5f differ from them, so a silent conversion would show.
  PlayerPrefs::SetString("Text", "5");
  PlayerPrefs::SetInt("Int", 5);
  PlayerPrefs::SetFloat("Float", 5.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("Text", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("Text", 4.5f), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Int", 4.5f), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Int", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("Float", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetString("Float", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 42), 42);
  // Setting another kind replaces the key's kind.
  PlayerPrefs::SetFloat("Text", 2.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Text"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Text", "none"), "none");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAllAlsoPersist) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  for (const char* key : {"A", "B", "C"}) PlayerPrefs::SetInt(key, 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("B"));
  EXPECT_FALSE(PlayerPrefs::HasKey("D"));
  PlayerPrefs::DeleteKey("B");
  // "D" was never set: deleting a missing key must do nothing and, as the end of the test checks,
  // log no error.
  PlayerPrefs::DeleteKey("D");
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
  Reopen();
  std::vector<std::string> keys;
  for (const auto& entry : PlayerPrefs::List()) keys.push_back(entry.Key);
  // The comparison includes the order, so List has to give "A" before "C". That "B" is gone shows
  // that Close writes deletions as well as values.
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "C"}));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  Reopen();
  EXPECT_TRUE(PlayerPrefs::List().empty());
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

// The rows a fixture wrote with a valid kind and value: key and value as text.
using Rows = std::map<std::string, std::string>;

// One way to break a store, and what Open should make of it. Reason is matched as the beginning of
// the text in the error line's parentheses, so it need not be the full message. The order of the
// enumerators matters, because the test uses them as an array index.
struct DamageCase {
  std::string Name;
  // Lays out the damaged store file; returns the rows it wrote that were valid.
  std::function<Rows(const std::filesystem::path&)> Make;
  std::string Reason;
  // How much of the store still reads.
  enum class Reads { Nothing, Partly, Whole } Salvage;
  // Rows that read, but not as a kind and value of it.
  std::size_t BadRows;
  // Whether the progress row can be read from the damaged file.
  bool ProgressReadable;
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }
};

// The fixed seed gives the same bytes for the same size on every run, so a failing damage case can
// be repeated.
std::string Garbage(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::function<Rows(const std::filesystem::path&)> Bytes(std::string bytes) {
  // The bytes are captured by value because the maker runs long after Bytes has returned. The
  // temporary stream closes at the end of its statement, so the file is complete before the rows
  // are returned.
  return [bytes](const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << bytes;
    return Rows{};
  };
}

// The makers paste this into SQL between single quotes, so it must not contain a single quote
// itself.
const std::string kProgress = R"({"PlayTimeSec":27724,"Bomb":1250.5,"Skills":[{"SkillId":1,"Level":3}]})";

// Lays out a store with `sql` (no valid rows yet) and then the progress row.
std::function<Rows(const std::filesystem::path&)> Laid(std::string sql) {
  // The INSERT is appended directly, so `sql` has to end with a semicolon and create a prefs table
  // with key, kind and value columns. Bad rows that `sql` adds itself are left out of the result,
  // which lists only the progress row.
  return [sql](const std::filesystem::path& file) {
    SqliteFile raw(file);
    EXPECT_TRUE(
        raw.Execute(sql + "INSERT INTO prefs (key, kind, value) VALUES ('ProgressData', 'text', '" + kProgress + "');"))
        << raw.Error();
    return Rows{{"ProgressData", kProgress}};
  };
}

std::function<Rows(const std::filesystem::path&)> LaidWithoutRows(std::string sql) {
  // For layouts that could not take the progress row, because prefs is missing or has other
  // columns.
  return [sql](const std::filesystem::path& file) {
    SqliteFile raw(file);
    EXPECT_TRUE(raw.Execute(sql)) << raw.Error();
    return Rows{};
  };
}

// A store of many keys, of twelve pages: the progress row sorts last, on the last leaf.
Rows ManyKeys(const std::filesystem::path& file) {
  Rows rows{{"ProgressData", kProgress}};
  SqliteFile raw(file);
  // One transaction around all the inserts makes a single commit instead of one for each of the
  // 301 rows.
  std::string sql = std::string(kPrefsTableSql) + "BEGIN;";
  for (int i = 0; i < 300; ++i) {
    const std::string key = "Key" + std::to_string(i);
    // The fill letter cycles through the alphabet, so neighbouring keys hold different values:
    // Key0 is all 'a', Key25 all 'z' and Key26 all 'a' again. A row read from the wrong place
    // would usually show.
    rows[key] = std::string(100, static_cast<char>('a' + i % 26));
    sql += "INSERT INTO prefs VALUES ('" + key + "', 'text', '" + rows[key] + "');";
  }
  sql += "INSERT INTO prefs VALUES ('ProgressData', 'text', '" + kProgress + "');";
  EXPECT_TRUE(raw.Execute(sql + "COMMIT;")) << raw.Error();
  return rows;
}

// Must equal the page size of the files SQLite creates here, since byte offsets are worked out
// from it. Pages count from 1, so page 5 starts at 4 * 4096 = 16384.
constexpr std::size_t kPageSize = 4096;

// The page that holds the greatest key: the last leaf of the prefs tree.
int LastLeaf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  int page = 0;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  // dbstat gives each page's path from the root of its tree, and the greatest path leads to the
  // rightmost leaf. It exists only in SQLite builds that enable it. Without it the prepare fails,
  // the result stays 0, and the callers' check that the page is above 1 reports it.
  if (sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = 'prefs' ORDER BY path DESC LIMIT 1;", -1,
                         &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    page = sqlite3_column_int(statement, 0);
  }
  // The statement has to go before the connection, as sqlite3_close refuses while statements are
  // open. Both calls accept a null pointer, so the failure paths need no branches.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return page;
}

void Overwrite(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
  // Opening for reading as well as writing keeps the existing contents; writing alone would
  // truncate the file to nothing. The file must already exist.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(offset));
  out << bytes;
}

// `pages` (0: the last leaf) of a store of many keys with random bytes over most of them.
std::function<Rows(const std::filesystem::path&)> RandomBytesIn(std::vector<int> pages) {
  return [pages](const std::filesystem::path& file) {
    const Rows rows = ManyKeys(file);
    for (const int page : pages) {
      const int damaged = page != 0 ? page : LastLeaf(file);
      // Page 1 holds the database header and the schema, and breaking it would test a different
      // kind of damage.
      EXPECT_GT(damaged, 1);
      // Bytes 16 to 1015 of the page are replaced; for page 5 that begins at file offset 16400.
      // The b-tree header at the start of the page survives, while the array of cell pointers
      // behind it is hit.
      Overwrite(file, static_cast<std::size_t>(damaged - 1) * kPageSize + 16, Garbage(1000));
    }
    return rows;
  };
}

// `page` (0: the last leaf) of a store of many keys torn: a write of it stopped halfway, its
// second half still as the disk had it before (here: never written).
std::function<Rows(const std::filesystem::path&)> TornPage(int page) {
  return [page](const std::filesystem::path& file) {
    const Rows rows = ManyKeys(file);
    const int damaged = page != 0 ? page : LastLeaf(file);
    EXPECT_GT(damaged, 1);
    // For page 5 this zeroes offsets 18432 to 20479. SQLite fills a page with cells from its end
    // backwards, so the header and the pointers stay plausible while many of the rows they point
    // to are gone.
    Overwrite(file, static_cast<std::size_t>(damaged - 1) * kPageSize + kPageSize / 2,
              std::string(kPageSize / 2, '\0'));
    return rows;
  };
}

// Rows whose kinds are outside the table's check, beside good ones.
Rows BadKinds(const std::filesystem::path& file) {
  SqliteFile raw(file);
  EXPECT_TRUE(raw.Execute(std::string(kPrefsTableSql) +
                          "PRAGMA ignore_check_constraints = 1;"
                          "INSERT INTO prefs VALUES ('Bad1', 'bool', 1), ('Bad2', '', ''), ('Bad3', 'INT', 5),"
                          "('Language', 'text', 'English'), ('ProgressData', 'text', '" +
                          kProgress + "');"))
      << raw.Error();
  // Only the two good rows are returned; the three bad ones are what the case's BadRows of 3
  // stands for.
  return {{"Language", "English"}, {"ProgressData", kProgress}};
}

// A store whose latest saves, a bad kind among them, are still in its journal, as a
// crash leaves it.
Rows DamagedInItsJournal(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // The order decides what lies where: the checkpoint moves the table and 'Language' into the main
  // file, and the rows inserted after it exist only in the "-wal" file. A salvage that ignored the
  // journal would lose the progress row.
  const std::string sql = std::string("PRAGMA journal_mode = WAL;") + kPrefsTableSql +
                          "INSERT INTO prefs VALUES ('Language', 'text', 'English');"
                          "PRAGMA wal_checkpoint; PRAGMA ignore_check_constraints = 1;"
                          "INSERT INTO prefs VALUES ('Bad', 'bool', 1), ('ProgressData', 'text', '" +
                          kProgress + "');";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  // Closing the last connection normally checkpoints the journal and deletes it, which would undo
  // the crash this fixture imitates.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  return {{"Language", "English"}, {"ProgressData", kProgress}};
}

// What a reader of `file` finds under each of `keys` one by one, for the rows that hold
// a valid kind and value.
Rows PointReads(const std::filesystem::path& file, const Rows& keys) {
  std::error_code missing;
  // For a missing file file_size returns the largest possible number, which is also above 0, so
  // the error code has to be checked as well.
  const bool journal = std::filesystem::file_size(file.string() + "-wal", missing) > 0 && !missing;
  // With immutable=1 SQLite takes no locks and makes no files beside the copy, but it also ignores
  // a journal. A copy that has one is therefore opened the ordinary way, or its latest rows would
  // not be seen.
  const std::string location = journal ? file.string() : "file:" + file.string() + "?immutable=1";
  sqlite3* db = nullptr;
  Rows found;
  if (sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it must still be closed.
    sqlite3_close(db);
    return found;
  }
  // Each key gets a lookup of its own, so a broken page costs only the keys that need it. A single
  // scan would stop at the first damage.
  for (const auto& [key, unused] : keys) {
    sqlite3_stmt* statement = nullptr;
    // Kinds other than text and int are not matched, as no valid fixture row uses them. The cast
    // gives an int as text, the form in which Listed returns it.
    if (sqlite3_prepare_v2(db,
                           "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1 AND ((kind = 'text' AND "
                           "typeof(value) = 'text') OR (kind = 'int' AND typeof(value) = 'integer'));",
                           -1, &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        // The length is asked for after the text, since fetching the text may convert the value
        // and change its size.
        found[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return found;
}

Rows Listed() {
  Rows rows;
  for (const auto& entry : PlayerPrefs::List()) {
    // Entries that are not ints are taken to be texts; a float would make std::get throw. The
    // damage fixtures write no valid floats.
    const auto* integer = std::get_if<std::int32_t>(&entry.Value);
    rows[entry.Key] = integer != nullptr ? std::to_string(*integer) : std::get<std::string>(entry.Value);
  }
  return rows;
}

std::vector<std::filesystem::path> SetAsideCopies(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 tests for a prefix. The journal and shared-memory files beside a copy
    // carry its name too, and skipping them makes each damaged store count once.
    if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      copies.push_back(entry.path());
    }
  }
  // A directory is listed in no particular order; sorting makes the result repeatable.
  std::sort(copies.begin(), copies.end());
  return copies;
}

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideWholeAndEveryRowThatStillReadsComesBack) {
  // The makers write into the directory before Open has had a chance to create it.
  std::filesystem::create_directories(DataDirectory());
  const Rows written = GetParam().Make(StoreFile());
  // Both snapshots have to be taken before Open, which moves the store away and starts a new one
  // under the same name.
  const std::string bytes = ReadBytes(StoreFile());
  const std::string journal = ReadBytes(StoreFile().string() + "-wal");
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));

  const auto copies = SetAsideCopies(DataDirectory());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadBytes(copies[0]), bytes);
  EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), journal);
  // Read only after the byte comparisons, since opening a copy that has a journal may touch the
  // files beside it.
  const Rows readable = PointReads(copies[0], written);
  // Guards the fixture itself: if the damage missed its page, or hit one too many, the case would
  // no longer test what its name says.
  EXPECT_EQ(readable.contains("ProgressData"), GetParam().ProgressReadable);
  const Rows kept = Listed();
  // The first direction: every row a plain reader can still get must have been salvaged with that
  // same value.
  for (const auto& [key, value] : readable) EXPECT_EQ(kept.contains(key) ? kept.at(key) : "absent", value) << key;
  // Nothing kept is made up: it is what a reader finds under the key (a torn page can
  // hold a well-formed value cut short), or else what was written.
  for (const auto& [key, value] : kept) {
    // What the copy says now takes precedence over what was written, and the written value counts
    // only for keys that the point reads could not reach.
    const auto& source = readable.contains(key) ? readable : written;
    EXPECT_EQ(source.contains(key) ? source.at(key) : "never written", value) << key;
  }

  const auto errors = Captured().Lines(LogChannel::Error);
  // Fatal, because the checks below read errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0],
              StartsWith("Preferences store '" + StoreFile().string() + "' is damaged (" + GetParam().Reason));
  // The count comes from what the store really lists, so the message has to agree with it.
  // BadKinds gives "2 kept, 3 lost".
  const std::string counts = " with the rows that still read: " + std::to_string(kept.size()) + " kept, " +
                             std::to_string(GetParam().BadRows) + " lost";
  // Indexed by DamageCase::Reads, so the texts must stay in its order: Nothing is 0, Partly is 1
  // and Whole is 2.
  const std::string salvage[] = {"; none of its rows could be read",
                                 counts + " and those in the parts that no longer read", counts};
  EXPECT_THAT(errors[0], EndsWith("); it was kept as '" + copies[0].string() + "' and a new store started" +
                                  salvage[static_cast<int>(GetParam().Salvage)]));
  PlayerPrefs::SetString("Fresh", "yes");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("Fresh"), "yes");
  EXPECT_EQ(PlayerPrefs::GetString("ProgressData", "absent"), GetParam().ProgressReadable ? kProgress : "absent");
  // Still the one line from the first Open: the new store opens cleanly and the damage is not
  // reported twice.
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
}

// Version 1 is the format the game reads, so these stores pass the version check and are turned
// down for their layout. Each case adds its own column list to the unfinished CREATE TABLE.
const std::string kOtherLayout = "PRAGMA user_version = 1;CREATE TABLE prefs ";
const std::string kLayoutReason = "its tables are not the preferences table this game writes";
const std::string kCheckReason = "the integrity check found: CHECK constraint failed in prefs";
using Reads = DamageCase::Reads;

// How much can be salvaged depends on where the damage lies. A broken leaf costs its own rows, so
// the progress row on the last leaf survives damage to page 5. Page 2 is the root, and without it
// there is no way down to the leaves, even though they are intact. A wrong layout costs no rows as
// long as key, kind and value can still be selected.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"RandomBytes", Bytes(Garbage(8192)), "file is not a database", Reads::Nothing, 0, false},
        DamageCase{"ShortText", Bytes("this is not a database"), "file is not a database", Reads::Nothing, 0, false},
        DamageCase{"RandomBytesInPage5", RandomBytesIn({5}), "", Reads::Partly, 0, true},
        // The leaves between two broken ones are found by probing between them.
        DamageCase{"RandomBytesInTwoPagesApart", RandomBytesIn({4, 10}), "", Reads::Partly, 0, true},
        DamageCase{"RandomBytesInTheRootPage", RandomBytesIn({2}), "", Reads::Nothing, 0, false},
        DamageCase{"RandomBytesInTheProgressPage", RandomBytesIn({0}), "", Reads::Partly, 0, false},
        DamageCase{"TornPage5", TornPage(5), "", Reads::Partly, 0, true},
        DamageCase{"TornProgressPage", TornPage(0), "", Reads::Partly, 0, false},
        DamageCase{"BadKinds", BadKinds, kCheckReason, Reads::Whole, 3, true},
        DamageCase{"BadKindInTheJournal", DamagedInItsJournal, kCheckReason, Reads::Whole, 1, true},
        DamageCase{"NoPrimaryKey",
                   Laid(kOtherLayout + "(key TEXT NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int', 'float', "
                                       "'text')), value NOT NULL);"),
                   kLayoutReason, Reads::Whole, 0, true},
        DamageCase{"NoKindCheck",
                   Laid(kOtherLayout + "(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) "
                                       "WITHOUT ROWID; INSERT INTO prefs VALUES ('Odd', 'bool', 1);"),
                   kLayoutReason, Reads::Whole, 1, true},
        DamageCase{"OtherColumns", LaidWithoutRows(kOtherLayout + "(name TEXT PRIMARY KEY, data BLOB);"), kLayoutReason,
                   Reads::Nothing, 0, false},
        DamageCase{"AnotherTable", Laid(std::string(kPrefsTableSql) + "CREATE TABLE extra (x);"), kLayoutReason,
                   Reads::Whole, 0, true},
        DamageCase{"NoPrefsTable", LaidWithoutRows("PRAGMA user_version = 1; CREATE TABLE notes (x);"), kLayoutReason,
                   Reads::Nothing, 0, false}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(PlayerPrefsTest, EachDamagedStoreIsKeptUnderANameOfItsOwn) {
  std::filesystem::create_directories(DataDirectory());
  const std::vector<std::string> contents = {"first damaged store", "second damaged store", "third"};
  for (const auto& bytes : contents) {
    // Closed first, so that the file is not overwritten under an open connection. Each round
    // replaces the healthy store that the round before had started.
    PlayerPrefs::Close();
    std::ofstream(StoreFile(), std::ios::binary) << bytes;
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  }
  std::vector<std::string> kept;
  for (const auto& copy : SetAsideCopies(DataDirectory())) kept.push_back(ReadBytes(copy));
  // The copies' names need not sort in the order of the damage, so both lists are sorted and only
  // the contents are compared.
  std::sort(kept.begin(), kept.end());
  auto expected = contents;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

TEST_F(PlayerPrefsTest, ADamagedStoreThatCannotBeSetAsideIsLeftAloneAndSaysSo) {
  std::filesystem::create_directories(DataDirectory());
  std::ofstream(StoreFile(), std::ios::binary) << "not a database";
  // Without write permission on the directory no entry in it can be created or renamed, although
  // the store file itself can still be read.
  std::filesystem::permissions(DataDirectory(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    const ObeyFileModes obey;
    EXPECT_FALSE(PlayerPrefs::Open(DataDirectory()));
    // Open has failed, yet setting and getting must go on working for the rest of the run.
    PlayerPrefs::SetInt("InMemory", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("InMemory"), 1);
    PlayerPrefs::Close();
  }
  std::filesystem::permissions(DataDirectory(), std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadBytes(StoreFile()), "not a database");
  EXPECT_TRUE(SetAsideCopies(DataDirectory()).empty());
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Preferences store '" + StoreFile().string() +
                                      "' is damaged (file is not a database) and could not be set aside: Permission "
                                      "denied; it is left as it is and this run keeps its preferences in memory"}));
}

TEST_F(PlayerPrefsTest, AStoreOfANewerVersionIsLeftUntouched) {
  std::filesystem::create_directories(DataDirectory());
  {
    SqliteFile raw(StoreFile());
    // The table has the usual layout and only the version differs, so nothing but the version can
    // be the reason for refusing it.
    ASSERT_TRUE(raw.Execute(std::string(kPrefsTableSql) +
                            "PRAGMA user_version = 2; INSERT INTO prefs VALUES ('Future', 'text', 'kept');"));
  }
  const std::string bytes = ReadBytes(StoreFile());
  EXPECT_FALSE(PlayerPrefs::Open(DataDirectory()));
  // The key exists in the file, so if the set, the Save or the Close got through, the byte
  // comparison below would catch it.
  PlayerPrefs::SetString("Future", "overwritten");
  PlayerPrefs::Save();
  PlayerPrefs::Close();

  EXPECT_EQ(ReadBytes(StoreFile()), bytes);
  // A journal would show that the store had been opened for writing.
  EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + "-wal"));
  EXPECT_TRUE(SetAsideCopies(DataDirectory()).empty());
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Preferences store '" + StoreFile().string() +
                                      "' was written by a newer version of the game (format 2; this version reads "
                                      "format 1); it is left untouched and this run keeps its preferences in memory"}));
}

TEST_F(PlayerPrefsTest, AStoreWrittenInTodaysFormatOpensWithItsValues) {
  std::filesystem::create_directories(DataDirectory());
  {
    SqliteFile raw(StoreFile());
    // The rows are spelled out in SQL rather than set through PlayerPrefs. A change to the stored
    // kinds would still pass the round-trip tests, where writer and reader change together, but it
    // fails here.
    ASSERT_TRUE(raw.Execute(std::string("PRAGMA journal_mode = WAL;") + kPrefsTableSql +
                            "INSERT INTO prefs VALUES ('Int', 'int', -7), ('Float', 'float', 0.5), "
                            "('Text', 'text', 'hello');"));
  }
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetInt("Int"), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("Float"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Text"), "hello");
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

// StoredValue is pasted into the SQL without quotes of its own, so its spelling decides the stored
// type: '12' is a text, 7 an integer, 1.5 a real number and x'00ff' a blob.
struct UnreadableCase {
  std::string Name;
  std::string StoredKind;
  std::string StoredValue;  // an SQL literal
  std::string Problem;
  friend void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.Name; }
};

class UnreadableValueTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableValueTest, ReadsAsTheDefaultWithAnErrorLine) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  {
    // A second connection adds the rows while the store is open, after Open has created the table.
    // The reads below must still find them, so values cannot come solely from what was loaded at
    // Open.
    SqliteFile raw(StoreFile());
    ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES ('Odd', '" + GetParam().StoredKind + "', " +
                            GetParam().StoredValue + "), ('Fine', 'int', 5);"))
        << raw.Error();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Odd", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("Odd", 4.5f), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Odd", "default"), "default");
  // A value that cannot be read still counts as present; only reading it falls back to the
  // default.
  EXPECT_TRUE(PlayerPrefs::HasKey("Odd"));
  EXPECT_EQ(PlayerPrefs::GetInt("Fine"), 5);
  const auto errors = Captured().Lines(LogChannel::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], "Preferences store: the value of 'Odd' cannot be read (" + GetParam().Problem +
                           "); it reads as the default");
  // Writing the key mends it.
  PlayerPrefs::SetInt("Odd", 1);
  PlayerPrefs::Save();
  // Drops the lines from the reads above, so the final check sees only what the mended key causes.
  Captured().Clear();
  EXPECT_EQ(PlayerPrefs::GetInt("Odd"), 1);
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

// 2147483648 is one more than the largest 32-bit int, the first value that must be refused, and
// the other integer is the smallest that 64 bits can hold. 1e300 fits a double but lies far beyond
// the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnreadableValueTest,
    ::testing::Values(UnreadableCase{"IntBeyond32Bits", "int", "2147483648",
                                     "kind 'int' holding an integer beyond 32 bits"},
                      UnreadableCase{"IntFarBelow32Bits", "int", "-9223372036854775808",
                                     "kind 'int' holding an integer beyond 32 bits"},
                      UnreadableCase{"IntHoldingText", "int", "'12'", "kind 'int' holding a text"},
                      UnreadableCase{"IntHoldingReal", "int", "1.5", "kind 'int' holding a real number"},
                      UnreadableCase{"FloatHoldingInteger", "float", "3", "kind 'float' holding an integer"},
                      UnreadableCase{"FloatBeyondItsRange", "float", "1e300",
                                     "kind 'float' holding a number beyond 32-bit float range"},
                      UnreadableCase{"TextHoldingBlob", "text", "x'00ff'", "kind 'text' holding a blob"},
                      UnreadableCase{"TextHoldingInteger", "text", "7", "kind 'text' holding an integer"}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(PlayerPrefsTest, TheDataDirectoryIsPrivateToItsOwnerAndSoIsTheStore) {
  // With no mask, the permissions are exactly those the store asks for. A strict mask inherited
  // from the shell could make the files private and hide a missing mode.
  const mode_t previous = umask(0);
  const auto directory = Root() / "fresh" / "data";
  const bool opened = PlayerPrefs::Open(directory);
  PlayerPrefs::SetInt("Written", 1);
  PlayerPrefs::Save();
  // Restored before the first ASSERT, which would otherwise leave the test early and let later
  // tests run with an empty mask.
  umask(previous);
  ASSERT_TRUE(opened);
  const auto mode = [](const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
  };
  using std::filesystem::perms;
  EXPECT_EQ(mode(directory), perms::owner_all);
  EXPECT_EQ(mode(directory / PlayerPrefs::kFileName), perms::owner_read | perms::owner_write);
  // Checked while the store is still open, because closing the last connection normally removes
  // the journal. A missing file has no permission bits and fails the comparison.
  EXPECT_EQ(mode(directory.string() + "/" + PlayerPrefs::kFileName + "-wal"), perms::owner_read | perms::owner_write);
}

TEST_F(PlayerPrefsTest, ABusyStoreIsReadAndLeftAloneUntilASaveFindsItFree) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Kept", 1);
  PlayerPrefs::Close();
  // Another process holding the write lock for longer than the store waits.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &holder), SQLITE_OK);
  // The transaction stays open, so the lock is held and 'Lock' is never committed. In WAL mode
  // others can still read the last committed state.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES ('Lock', 'int', 1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  EXPECT_TRUE(PlayerPrefs::Open(DataDirectory()));
  // A lock is not damage, so the store must not be set aside.
  EXPECT_TRUE(SetAsideCopies(DataDirectory()).empty());
  ASSERT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
  EXPECT_EQ(Captured().Lines(LogChannel::Error)[0],
            "Preferences store: cannot open '" + StoreFile().string() +
                "' for writing: database is locked; this run reads what it holds and tries to open it again at every "
                "save");
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
  PlayerPrefs::SetInt("Later", 2);
  // The lock is still held, so this save cannot succeed; the change has to stay in memory and be
  // reported as unsaved.
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(PlayerPrefs::GetInt("Later"), 2);

  sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // The lock is free now, so this save opens the store for writing and also stores what the failed
  // one could not.
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Later"), 2);
  // The holder rolled back, so its row must not appear.
  EXPECT_FALSE(PlayerPrefs::HasKey("Lock"));
}

// Writes an int and a text holding the same counter, saving after each pair, until the
// store's `killAt`-th write or sync after the first save kills it. Tells `readyFd` after
// that first save.
[[noreturn]] void RunCounterWriter(const std::filesystem::path& directory, int readyFd, int killAt) {
  auto& vfs = FaultyVfs::Instance();
  // _exit skips the exit handlers and the test framework's reporting, which belong to the parent.
  // The pipe closes without a byte, and the parent takes that as a failed start.
  if (!PlayerPrefs::Open(directory)) _exit(2);
  // Goes on from the last saved value, so the counter keeps growing from round to round.
  std::int32_t counter = PlayerPrefs::GetInt("Counter", 0);
  bool told = false;
  while (true) {
    ++counter;
    // Both keys are set before the one Save, so they must reach the file together. A save that was
    // not atomic could leave, say, Counter at 8 and CounterText at "7".
    PlayerPrefs::SetInt("Counter", counter);
    PlayerPrefs::SetString("CounterText", std::to_string(counter));
    PlayerPrefs::Save();
    if (!told) {
      told = write(readyFd, "s", 1) == 1;
      close(readyFd);
      // Armed only after the first save has succeeded and been reported, so even the earliest kill
      // leaves a newer counter than the round before.
      vfs.KillAt(killAt);
    }
  }
}

TEST_F(PlayerPrefsTest, AWriterKilledAtAnyInstantLeavesBothKeysAtOneSavedCounter) {
  constexpr int kRounds = 20;
  const auto seed = std::random_device{}();
  // The seed is new on each run; a failure prints it so that the same kill points can be drawn
  // again.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Far enough to reach the WAL's checkpoints too.
  std::uniform_int_distribution<int> killPoint(0, 3000);
  std::int32_t previous = 0;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const int killAt = killPoint(random);
    // The parent's store is closed at the end of each round, since an SQLite connection must not
    // be carried across a fork.
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      close(ready[0]);
      // Never returns, so the child cannot run on into the parent's half of the loop.
      RunCounterWriter(DataDirectory(), ready[1], killAt);
    }
    // As long as the parent held this end open, the read below would wait forever for a writer
    // that had died without sending its byte.
    close(ready[1]);
    char byte = 0;
    const bool saved = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    // A writer that sent nothing may still be running, and waitpid would then hang. It is reaped
    // before any check can leave the test.
    if (!saved) kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(saved) << "the writer could not open the store";
    // The parent sends SIGKILL only when no byte came, so here the signal must be from the armed
    // kill point.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    // The two defaults differ on purpose: if both keys were lost, "-1" and "missing" would not
    // match.
    const std::int32_t counter = PlayerPrefs::GetInt("Counter", -1);
    EXPECT_EQ(PlayerPrefs::GetString("CounterText", "missing"), std::to_string(counter)) << "round " << round;
    // The writer saved at least once since the last round.
    EXPECT_GT(counter, previous) << "round " << round;
    previous = counter;
    PlayerPrefs::Close();
  }
  // Recovery after a kill is normal operation: none of the rounds may be reported as damage.
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

}  // namespace
}  // namespace Engine::Testing
