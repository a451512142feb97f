#pragma once

// The SQLite side of the preferences store. Table layout (documented in the README,
// kept backward compatible):
//
//   CREATE TABLE prefs (
//     key   TEXT PRIMARY KEY NOT NULL,
//     kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),
//     value NOT NULL
//   ) WITHOUT ROWID;          -- PRAGMA user_version = 1, journal_mode = WAL

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Internal {

class PrefsDatabase {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // ":memory:" for a store without a file.
  explicit PrefsDatabase(const std::string& location);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool IsUsable() const { return _db != nullptr; }
  const std::string& Error() const { return _error; }
  // Opening failed because the file is not a readable database (not merely busy).
  bool IsDamaged() const { return _damaged; }

  void Set(std::string_view key, const Value& value);
  std::optional<Value> Get(std::string_view key);
  void Delete(std::string_view key);
  void DeleteAll();
  void Commit();
  std::vector<std::pair<std::string, Value>> List();

 private:
  sqlite3_stmt* Prepare(sqlite3_stmt*& cache, const char* sql);
  void BeginIfNeeded();
  bool Execute(const char* sql);
  void Report(const char* what);

  sqlite3* _db = nullptr;
  sqlite3_stmt* _set = nullptr;
  sqlite3_stmt* _get = nullptr;
  sqlite3_stmt* _delete = nullptr;
  bool _inTransaction = false;
  std::string _error;
  bool _damaged = false;
};

}  // namespace Engine::Internal
