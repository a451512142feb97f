#include "engine/prefs/prefs_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/prefs/sqlite_cells.h"

namespace Engine::Internal {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
constexpr int kBusyTimeoutMilliseconds = 2000;
// The store is a few pages and a save changes one or two. Copying the journal into the
// store every 32 pages and cutting it back to 192 KB keeps it under 140 KB on a nearly
// full disk (SQLite's defaults, 1000 pages and never cut, let it take 4 MB first). Each
// copy waits for the disk three times, so it is not made at every save.
constexpr const char* kSmallJournal = "PRAGMA wal_autocheckpoint = 32; PRAGMA journal_size_limit = 196608;";
constexpr std::size_t kShownCheckLength = 200;

// Runs of white space as one space, so that only the layout itself is compared.
std::string CollapseSpaces(std::string_view sql) {
  std::string collapsed;
  for (const char c : sql) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!space) {
      collapsed.push_back(c);
    } else if (!collapsed.empty() && collapsed.back() != ' ') {
      collapsed.push_back(' ');
    }
  }
  return collapsed;
}

// The integrity check reports a page it could not read as a problem of the file, with
// the error code in its text; an I/O error there says nothing about the file itself.
int ReadErrorIn(const std::string& check) {
  constexpr std::string_view kMarker = "error code=";
  for (auto at = check.find(kMarker); at != std::string::npos; at = check.find(kMarker, at + 1)) {
    const int code = std::atoi(check.c_str() + at + kMarker.size());
    if ((code & 0xFF) != SQLITE_CORRUPT) return code;
  }
  return SQLITE_OK;
}

// The text on one line, cut to `length` bytes.
std::string OneLine(std::string text, std::size_t length) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text.size() > length ? text.substr(0, length) + "..." : text;
}

void BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(statement, index, *integer);
  } else if (const auto* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, static_cast<double>(*real));
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

PrefsOpenStatus StatusOf(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? PrefsOpenStatus::Damaged
                                                               : PrefsOpenStatus::Unavailable;
}

// The store file, created readable and writable by its owner alone when it is missing.
bool CreatePrivateFile(const std::filesystem::path& file, std::string& error) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    close(descriptor);
    return true;
  }
  if (errno == EEXIST) return true;
  error = std::strerror(errno);
  return false;
}

// SQLite opens whatever the name names, and a FIFO or a device there would block it or
// feed it anything: the store and its side files must be regular files where they exist.
// The name of the first that is not, empty when all are.
std::string FirstIrregularFile(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    auto path = file;
    path += suffix;
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
      return path.filename().string();
    }
  }
  return {};
}

}  // namespace

PrefsDatabase::PrefsDatabase() {
  if (Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && PrepareForWriting(true)) {
    _status = PrefsOpenStatus::Opened;
  }
}

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, PrefsAccess access) {
  std::error_code error;
  if (access != PrefsAccess::Create && !std::filesystem::exists(file, error)) {
    Fail(PrefsOpenStatus::Missing, "there is no store");
    return;
  }
  if (const auto irregular = FirstIrregularFile(file); !irregular.empty()) {
    Fail(PrefsOpenStatus::Unavailable, "'" + irregular + "' is not a regular file");
    return;
  }
  if (access == PrefsAccess::Create && !CreatePrivateFile(file, _error)) {
    Fail(PrefsOpenStatus::Unavailable, _error);
    return;
  }
  const int flags = access == PrefsAccess::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  bool empty = false;
  if (!Connect(file.string(), flags)) return;
  if (!CheckVersionIntegrityAndLayout(empty)) {
    // Reading a store needs its journal and shared-memory files; in a folder nobody may
    // write, or on a full disk, they cannot be made. With no journal to read, the file
    // alone is the whole store.
    if (access != PrefsAccess::Read || !MayReadFileAlone(file) ||
        !Connect(ImmutableUri(file), flags | SQLITE_OPEN_URI) || !CheckVersionIntegrityAndLayout(empty)) {
      return;
    }
  }
  if (access != PrefsAccess::Read && !PrepareForWriting(empty)) return;
  // A file without tables yet (a first start that could not write) is an empty store.
  _hasTable = !empty || access != PrefsAccess::Read;
  _status = PrefsOpenStatus::Opened;
}

PrefsDatabase::~PrefsDatabase() {
  // The last connection to close copies the journal into the file; a damaged store is
  // kept as it was found, journal and all.
  if (_db != nullptr && _status == PrefsOpenStatus::Damaged) {
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  for (Statement* statement :
       {&_begin, &_commit, &_rollback, &_set, &_get, &_delete, &_deleteAll, &_list, &_fullSync, &_normalSync}) {
    sqlite3_finalize(statement->Prepared);
  }
  sqlite3_close(_db);
}

bool PrefsDatabase::MayReadFileAlone(const std::filesystem::path& file) const {
  const int primary = _lastCode & 0xFF;
  // A busy store is being written by someone: its file alone may be half of it.
  if (_status != PrefsOpenStatus::Unavailable || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return false;
  auto journal = file;
  journal += "-wal";
  std::error_code error;
  const auto size = std::filesystem::file_size(journal, error);
  return error || size == 0;
}

bool PrefsDatabase::Connect(const std::string& location, int flags) {
  sqlite3_close(_db);
  _db = nullptr;
  const int code = sqlite3_open_v2(location.c_str(), &_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    FailWithSqlite(code);
    sqlite3_close(_db);
    _db = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, kBusyTimeoutMilliseconds);
  return true;
}

bool PrefsDatabase::Fail(PrefsOpenStatus status, std::string error) {
  _status = status;
  _error = std::move(error);
  return false;
}

bool PrefsDatabase::FailWithSqlite(int code) {
  _lastCode = code;
  return Fail(StatusOf(code), _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
}

int PrefsDatabase::Query(const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
    rows.push_back(ColumnText(statement, 0));
    code = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool PrefsDatabase::CheckVersionIntegrityAndLayout(bool& empty) {
  return CheckFormatVersion() && CheckIntegrity() && CheckLayout(empty);
}

bool PrefsDatabase::CheckFormatVersion() {
  // The first read of the file: a file that is no database fails here.
  std::vector<std::string> version;
  if (const int code = Query("PRAGMA user_version;", version); code != SQLITE_OK) return FailWithSqlite(code);
  _foundVersion = version.empty() ? 0 : std::atoi(version[0].c_str());
  if (_foundVersion <= kFormatVersion) return true;
  return Fail(PrefsOpenStatus::Newer, "written by format version " + std::to_string(_foundVersion));
}

bool PrefsDatabase::CheckIntegrity() {
  std::vector<std::string> problems;
  if (const int code = Query("PRAGMA quick_check;", problems); code != SQLITE_OK) return FailWithSqlite(code);
  if (problems == std::vector<std::string>{"ok"}) return true;
  std::string found;
  for (const auto& problem : problems) found += (found.empty() ? "" : "; ") + problem;
  if (const int readError = ReadErrorIn(found); readError != SQLITE_OK) {
    return Fail(StatusOf(readError), sqlite3_errstr(readError));
  }
  return Fail(PrefsOpenStatus::Damaged, "the integrity check found: " + OneLine(found, kShownCheckLength));
}

bool PrefsDatabase::CheckLayout(bool& empty) {
  std::vector<std::string> objects;
  if (const int code = Query("SELECT type || ' ' || name || ' ' || sql FROM sqlite_schema;", objects);
      code != SQLITE_OK) {
    return FailWithSqlite(code);
  }
  for (auto& object : objects) object = CollapseSpaces(object);
  empty = objects.empty();
  if (empty || objects == std::vector<std::string>{"table prefs " + CollapseSpaces(kCreateTable)}) return true;
  return Fail(PrefsOpenStatus::Damaged, "its tables are not the preferences table this game writes");
}

bool PrefsDatabase::PrepareForWriting(bool empty) {
  // A file system without shared memory keeps the rollback journal; the store still works.
  if (!Execute("PRAGMA journal_mode = WAL;") || !Execute("PRAGMA synchronous = NORMAL;") || !Execute(kSmallJournal)) {
    return FailWithSqlite(sqlite3_extended_errcode(_db));
  }
  // Taking the write lock once tells a store that another process keeps busy.
  if (!Run(_begin)) return FailWithSqlite(sqlite3_extended_errcode(_db));
  const bool prepared = (!empty || Execute((std::string(kCreateTable) + ";").c_str())) &&
                        (_foundVersion == kFormatVersion ||
                         Execute(("PRAGMA user_version = " + std::to_string(kFormatVersion) + ";").c_str())) &&
                        Run(_commit);
  if (prepared) return true;
  const int code = sqlite3_extended_errcode(_db);
  FailWithSqlite(code);
  if (sqlite3_get_autocommit(_db) == 0) Run(_rollback);
  return false;
}

bool PrefsDatabase::Execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3_stmt* PrefsDatabase::Use(Statement& statement) {
  if (statement.Prepared == nullptr &&
      sqlite3_prepare_v2(_db, statement.Sql, -1, &statement.Prepared, nullptr) != SQLITE_OK) {
    RecordError();
    statement.Prepared = nullptr;
  }
  return statement.Prepared;
}

bool PrefsDatabase::Run(Statement& statement) {
  sqlite3_stmt* prepared = Use(statement);
  if (prepared == nullptr) return false;
  const int code = sqlite3_step(prepared);
  if (code != SQLITE_DONE && code != SQLITE_ROW) RecordError();
  sqlite3_reset(prepared);
  sqlite3_clear_bindings(prepared);
  return code == SQLITE_DONE || code == SQLITE_ROW;
}

void PrefsDatabase::RecordError() {
  _error = sqlite3_errmsg(_db);
  _lastCode = sqlite3_extended_errcode(_db);
}

PrefsDatabase::ReadStatus PrefsDatabase::Read(std::string_view key, Row& row) {
  if (!_hasTable) return ReadStatus::Missing;
  sqlite3_stmt* statement = Use(_get);
  if (statement == nullptr) return ReadStatus::Failed;
  BindText(statement, 1, key);
  const int code = sqlite3_step(statement);
  auto status = ReadStatus::Missing;
  if (code == SQLITE_ROW) {
    row = {ColumnText(statement, 0), ReadCell(statement, 1)};
    status = ReadStatus::Found;
  } else if (code != SQLITE_DONE) {
    RecordError();
    status = ReadStatus::Failed;
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return status;
}

bool PrefsDatabase::ReadAll(std::vector<std::pair<std::string, Row>>& rows) {
  if (!_hasTable) return true;
  sqlite3_stmt* statement = Use(_list);
  if (statement == nullptr) return false;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    rows.emplace_back(ColumnText(statement, 0), Row{ColumnText(statement, 1), ReadCell(statement, 2)});
  }
  if (code != SQLITE_DONE) RecordError();
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

bool PrefsDatabase::WriteChanges(const PendingWrites& pending, std::size_t& removed) {
  const auto countRemoved = [&] { removed += static_cast<std::size_t>(sqlite3_changes(_db)); };
  if (pending.DeletesAll()) {
    if (!Run(_deleteAll)) return false;
    countRemoved();
  }
  for (const auto& [key, change] : pending.Changes()) {
    Statement& statement = change ? _set : _delete;
    sqlite3_stmt* prepared = Use(statement);
    if (prepared == nullptr) return false;
    BindText(prepared, 1, key);
    if (change) {
      BindText(prepared, 2, KindName(*change));
      BindValue(prepared, 3, *change);
    }
    if (!Run(statement)) return false;
    if (!change) countRemoved();
  }
  return true;
}

bool PrefsDatabase::Commit(const PendingWrites& pending, bool durable) {
  if (durable && !Run(_fullSync)) return false;
  std::size_t removed = 0;
  bool committed = TryCommit(pending, removed);
  // A full disk may have refused only the journal's growth: emptying the journal into
  // the store gives its space back for one more try. Not for a busy store: the
  // checkpoint would wait for the same lock.
  const int primary = _lastCode & 0xFF;
  if (!committed && primary != SQLITE_BUSY && primary != SQLITE_LOCKED && EmptyJournal()) {
    committed = TryCommit(pending, removed);
  }
  if (durable) Run(_normalSync);
  if (committed) _removedByLastCommit = removed;
  return committed;
}

bool PrefsDatabase::TryCommit(const PendingWrites& pending, std::size_t& removed) {
  removed = 0;
  const bool committed = Run(_begin) && WriteChanges(pending, removed) && Run(_commit);
  if (!committed && sqlite3_get_autocommit(_db) == 0) {
    const std::string error = _error;
    const int code = _lastCode;
    Run(_rollback);
    _error = error;
    _lastCode = code;
  }
  return committed;
}

bool PrefsDatabase::EmptyJournal() {
  return sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

bool PrefsDatabase::Checkpoint() {
  const int code = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (code != SQLITE_OK) RecordError();
  return code == SQLITE_OK;
}

std::size_t PrefsDatabase::MaxValueBytes() const {
  return static_cast<std::size_t>(sqlite3_limit(_db, SQLITE_LIMIT_LENGTH, -1));
}

}  // namespace Engine::Internal
