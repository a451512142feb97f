#pragma once

// The SQLite side of the preferences store. Table layout (documented in the README,
// kept backward compatible):
//
//   CREATE TABLE prefs (
//     key   TEXT PRIMARY KEY NOT NULL,
//     kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),
//     value NOT NULL
//   ) WITHOUT ROWID;          -- PRAGMA user_version = 1, journal_mode = WAL
//
// Opening checks the format version, the integrity of the file (a quick check) and the
// table layout before anything is written. Commits run with synchronous=NORMAL, which
// survives a crash of the process; a durable commit or a checkpoint also survives a power
// loss. The journal is kept small, so that a nearly full disk goes on taking saves.

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/pending_writes.h"
#include "engine/prefs/prefs_open.h"
#include "engine/prefs/prefs_value.h"

namespace Engine::Internal {

class PrefsDatabase {
 public:
  // The version of the table layout this code writes.
  static constexpr int kFormatVersion = 1;

  struct Row {
    std::string Kind;
    StoredCell Cell;
  };
  enum class ReadStatus { Found, Missing, Failed };

  // An empty store in memory.
  PrefsDatabase();
  // The store in `file`; Status() says whether it opened and Error() why not.
  PrefsDatabase(const std::filesystem::path& file, PrefsAccess access);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  PrefsOpenStatus Status() const { return _status; }
  const std::string& Error() const { return _error; }
  // The format version found in the file (also when it is newer than kFormatVersion).
  int FoundFormatVersion() const { return _foundVersion; }

  ReadStatus Read(std::string_view key, Row& row);
  // Every row in key order; false when the reading stopped at an error (Error() says which).
  bool ReadAll(std::vector<std::pair<std::string, Row>>& rows);
  // Writes `pending` in one transaction, synced to disk before it returns when `durable`.
  // On failure the transaction is rolled back and Error() says why.
  bool Commit(const PendingWrites& pending, bool durable);
  // How many stored keys the last successful commit deleted.
  std::size_t RemovedByLastCommit() const { return _removedByLastCommit; }
  // Makes every commit so far durable on disk.
  bool Checkpoint();
  // The longest text a value may have.
  std::size_t MaxValueBytes() const;

 private:
  // A prepared statement made once and reused.
  struct Statement {
    const char* Sql;
    sqlite3_stmt* Prepared = nullptr;
  };

  bool Connect(const std::string& location, int flags);
  // After a failed open for reading: whether the store file alone holds all of the store.
  bool MayReadFileAlone(const std::filesystem::path& file) const;
  bool Fail(PrefsOpenStatus status, std::string error);
  bool FailWithSqlite(int code);
  // Column 0 of every row `sql` gives; SQLITE_OK or the error code.
  int Query(const char* sql, std::vector<std::string>& rows);
  // The checks of an open, in order; `empty` tells a file without tables yet.
  bool CheckVersionIntegrityAndLayout(bool& empty);
  bool CheckFormatVersion();
  bool CheckIntegrity();
  bool CheckLayout(bool& empty);
  bool PrepareForWriting(bool empty);
  bool Execute(const char* sql);
  bool Run(Statement& statement);
  sqlite3_stmt* Use(Statement& statement);
  bool WriteChanges(const PendingWrites& pending, std::size_t& removed);
  // One transaction of `pending`, rolled back when it fails.
  bool TryCommit(const PendingWrites& pending, std::size_t& removed);
  // Copies the journal into the store and cuts it to nothing, giving its space back.
  bool EmptyJournal();
  void RecordError();

  sqlite3* _db = nullptr;
  PrefsOpenStatus _status = PrefsOpenStatus::Unavailable;
  std::string _error;
  int _foundVersion = 0;
  int _lastCode = 0;
  std::size_t _removedByLastCommit = 0;
  bool _hasTable = true;

  Statement _begin{"BEGIN IMMEDIATE;"};
  Statement _commit{"COMMIT;"};
  Statement _rollback{"ROLLBACK;"};
  Statement _set{"INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);"};
  Statement _get{"SELECT kind, value FROM prefs WHERE key = ?1;"};
  Statement _delete{"DELETE FROM prefs WHERE key = ?1;"};
  Statement _deleteAll{"DELETE FROM prefs;"};
  Statement _list{"SELECT key, kind, value FROM prefs ORDER BY key;"};
  Statement _fullSync{"PRAGMA synchronous = FULL;"};
  Statement _normalSync{"PRAGMA synchronous = NORMAL;"};
};

}  // namespace Engine::Internal
