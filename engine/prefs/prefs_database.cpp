#include "engine/prefs/prefs_database.h"

#include "engine/console/console.h"

namespace Engine::Internal {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// A statement that resets itself however its use ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
  ~StatementUse() {
    if (_statement) {
      sqlite3_reset(_statement);
      sqlite3_clear_bindings(_statement);
    }
  }
  sqlite3_stmt* operator->() const { return _statement; }
  explicit operator bool() const { return _statement != nullptr; }
  sqlite3_stmt* Get() const { return _statement; }

 private:
  sqlite3_stmt* _statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

PrefsDatabase::Value ReadValue(sqlite3_stmt* statement, int kindColumn, int valueColumn) {
  const std::string_view kind(reinterpret_cast<const char*>(sqlite3_column_text(statement, kindColumn)));
  if (kind == "int") return static_cast<std::int32_t>(sqlite3_column_int(statement, valueColumn));
  if (kind == "float") return static_cast<float>(sqlite3_column_double(statement, valueColumn));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, valueColumn));
  const int size = sqlite3_column_bytes(statement, valueColumn);
  return std::string(text ? text : "", static_cast<std::size_t>(size));
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::string& location) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(location.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    _error = _db ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    return;
  }
  sqlite3_busy_timeout(_db, 2000);
  // Reading the schema is the first access that notices a damaged file.
  if (!Execute("PRAGMA journal_mode = WAL;") || !Execute("PRAGMA synchronous = FULL;") || !Execute(kSchema)) {
    _error = sqlite3_errmsg(_db);
    const int code = sqlite3_errcode(_db) & 0xFF;
    _damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    sqlite3_close(_db);
    _db = nullptr;
  }
}

PrefsDatabase::~PrefsDatabase() {
  Commit();
  sqlite3_finalize(_set);
  sqlite3_finalize(_get);
  sqlite3_finalize(_delete);
  sqlite3_close(_db);
}

bool PrefsDatabase::Execute(const char* sql) {
  return _db != nullptr && sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PrefsDatabase::Report(const char* what) {
  Console::LogError(std::string("Preferences store: ") + what + " failed: " + (_db ? sqlite3_errmsg(_db) : _error));
}

sqlite3_stmt* PrefsDatabase::Prepare(sqlite3_stmt*& cache, const char* sql) {
  if (cache == nullptr && _db != nullptr && sqlite3_prepare_v2(_db, sql, -1, &cache, nullptr) != SQLITE_OK) {
    Report("preparing a statement");
    cache = nullptr;
  }
  return cache;
}

void PrefsDatabase::BeginIfNeeded() {
  if (_inTransaction || _db == nullptr) return;
  if (Execute("BEGIN IMMEDIATE;")) {
    _inTransaction = true;
  } else {
    Report("starting a write");
  }
}

void PrefsDatabase::Set(std::string_view key, const Value& value) {
  BeginIfNeeded();
  StatementUse statement(Prepare(_set, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);"));
  if (!statement) return;
  BindText(statement.Get(), 1, key);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    BindText(statement.Get(), 2, "int");
    sqlite3_bind_int(statement.Get(), 3, *integer);
  } else if (const auto* real = std::get_if<float>(&value)) {
    BindText(statement.Get(), 2, "float");
    sqlite3_bind_double(statement.Get(), 3, static_cast<double>(*real));
  } else {
    BindText(statement.Get(), 2, "text");
    BindText(statement.Get(), 3, std::get<std::string>(value));
  }
  if (sqlite3_step(statement.Get()) != SQLITE_DONE) Report("writing a key");
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Get(std::string_view key) {
  StatementUse statement(Prepare(_get, "SELECT kind, value FROM prefs WHERE key = ?1;"));
  if (!statement) return std::nullopt;
  BindText(statement.Get(), 1, key);
  const int step = sqlite3_step(statement.Get());
  if (step == SQLITE_ROW) return ReadValue(statement.Get(), 0, 1);
  if (step != SQLITE_DONE) Report("reading a key");
  return std::nullopt;
}

void PrefsDatabase::Delete(std::string_view key) {
  BeginIfNeeded();
  StatementUse statement(Prepare(_delete, "DELETE FROM prefs WHERE key = ?1;"));
  if (!statement) return;
  BindText(statement.Get(), 1, key);
  if (sqlite3_step(statement.Get()) != SQLITE_DONE) Report("deleting a key");
}

void PrefsDatabase::DeleteAll() {
  BeginIfNeeded();
  if (!Execute("DELETE FROM prefs;")) Report("deleting all keys");
}

void PrefsDatabase::Commit() {
  if (!_inTransaction) return;
  if (Execute("COMMIT;")) {
    _inTransaction = false;
    return;
  }
  // A failed commit (a full disk) keeps the transaction open, so the changes stay in
  // memory and the next Save tries again.
  Report("saving");
}

std::vector<std::pair<std::string, PrefsDatabase::Value>> PrefsDatabase::List() {
  std::vector<std::pair<std::string, Value>> entries;
  sqlite3_stmt* raw = nullptr;
  if (_db == nullptr || sqlite3_prepare_v2(_db, "SELECT key, kind, value FROM prefs ORDER BY key;", -1, &raw, nullptr) != SQLITE_OK) {
    Report("listing keys");
    return entries;
  }
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    entries.emplace_back(key ? key : "", ReadValue(raw, 1, 2));
  }
  sqlite3_finalize(raw);
  return entries;
}

}  // namespace Engine::Internal
