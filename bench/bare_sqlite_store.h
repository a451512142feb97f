/*
 * Opens a SQLite file, creates its table and prepares three statements, which each commit then
 * runs in turn: begin, insert or replace, commit. Opening reports failure only through a flag, so
 * callers ask IsOpen before the first Commit. Statements are reset after each run and so serve
 * later commits too.
 */
#pragma once

// The floor a preferences save builds on: a bare SQLite store of the same table in WAL
// mode with synchronous=NORMAL, one connection, statements prepared once, one row
// written per commit.
//
//   Bench::BareStore store(folder.Path() / "bare.sqlite3");
//   store.Commit("ProgressData", json);

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Bench {

class BareStore {
 public:
  explicit BareStore(const std::filesystem::path& file) {
    // Stops at the first failure. The table comes before the insert is prepared, as SQLite
    // resolves its names then; a file that already holds prefs leaves _ok false.
    _ok = sqlite3_open(file.c_str(), &_db) == SQLITE_OK &&
          Execute(
              "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int', "
              "'float', 'text')), value NOT NULL) WITHOUT ROWID;") &&
          Prepare("BEGIN IMMEDIATE;", _begin) &&
          Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, 'text', ?2);", _set) &&
          Prepare("COMMIT;", _commit);
  }
  ~BareStore() {
    // Finalized before closing, since sqlite3_close refuses a connection with live statements;
    // null ones are a no-op.
    for (sqlite3_stmt* statement : {_begin, _set, _commit}) sqlite3_finalize(statement);
    sqlite3_close(_db);
  }
  BareStore(const BareStore&) = delete;
  BareStore& operator=(const BareStore&) = delete;

  bool IsOpen() const { return _ok; }
  bool Commit(const std::string& key, const std::string& value) {
    sqlite3_bind_text(_set, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(_set, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return Step(_begin) && Step(_set) && Step(_commit);
  }

 private:
  bool Execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  bool Prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) == SQLITE_OK;
  }
  static bool Step(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    // Without the reset, the next bind on this statement would fail.
    sqlite3_reset(statement);
    return done;
  }

  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _set = nullptr;
  sqlite3_stmt* _commit = nullptr;
  bool _ok = false;
};

}  // namespace Bench
