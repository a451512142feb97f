#pragma once

// A plain SQLite connection to a store file, as another program would open it: to lay
// out a store by hand or to see what a store has committed.
//
//   SqliteFile raw(file);
//   ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES ('Big', 'int', 1 << 40);"));
//   EXPECT_EQ(raw.Value("Big"), "1099511627776");

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {

class SqliteFile {
 public:
  explicit SqliteFile(const std::filesystem::path& file);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // False, with the message in Error(), when the statements failed.
  bool Execute(const std::string& sql);
  const std::string& Error() const { return _error; }
  // The committed value of `key` in the prefs table as text; "absent" when there is none.
  std::string Value(const std::string& key);

 private:
  sqlite3* _db = nullptr;
  std::string _error;
};

// The table layout the store has always written, as a store of today's format holds it.
inline constexpr const char* kPrefsTableSql =
    "CREATE TABLE IF NOT EXISTS prefs ( key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')), value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

}  // namespace Engine::Testing
