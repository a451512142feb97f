/*
 * Opens its own connection to a store file, creating the file if needed, and runs SQL or reads one
 * prefs value; a failed open, Execute or prepare leaves SQLite's message in _error.
 */
#include "tests/common/sqlite_file.h"

namespace Engine::Testing {

SqliteFile::SqliteFile(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    _error = sqlite3_errmsg(_db);
  }
  // Waits up to 2000 ms for a lock held by another connection instead of failing at once with
  // SQLITE_BUSY.
  sqlite3_busy_timeout(_db, 2000);
}

SqliteFile::~SqliteFile() { sqlite3_close(_db); }

bool SqliteFile::Execute(const std::string& sql) {
  char* message = nullptr;
  const bool done = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  _error = message != nullptr ? message : "";
  sqlite3_free(message);
  return done;
}

std::string SqliteFile::Value(const std::string& key) {
  sqlite3_stmt* statement = nullptr;
  std::string value = "absent";
  if (sqlite3_prepare_v2(_db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1;", -1, &statement, nullptr) !=
      SQLITE_OK) {
    _error = sqlite3_errmsg(_db);
    return value;
  }
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The column text is a null pointer for an SQL NULL, and a std::string cannot be built from
    // that.
    value = text != nullptr ? text : "NULL";
  }
  sqlite3_finalize(statement);
  return value;
}

}  // namespace Engine::Testing
