// Saving one changed preference among 50, in a temporary folder on one disk, three ways:
// the store's regular save (one SetString and a Save), a bare SQLite commit of the same
// row in WAL mode with synchronous=NORMAL (the floor the store builds on), and rewriting
// a whole file of the 50 keys with write, fsync and rename. A durable save (the kind made
// on pause and quit) is measured beside them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "engine/serialization/json.h"

namespace {

constexpr int kKeys = 50;

std::string KeyName(int index) { return "Key" + std::to_string(100 + index); }
std::string Value(long counter) { return "value-" + std::to_string(counter) + "-of-a-typical-length"; }

// A fresh folder that goes with the benchmark run.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device device;
    for (;;) {
      _path = std::filesystem::temp_directory_path() / ("kivo-bench-" + std::to_string(device()));
      if (std::filesystem::create_directory(_path)) break;
    }
  }
  ~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// Runs `save` once per iteration with the store open and holding the 50 keys.
template <class Save>
void StoreSaves(benchmark::State& state, Save&& save) {
  const TemporaryFolder folder;
  if (!Engine::PlayerPrefs::Open(folder.Path())) {
    state.SkipWithError("the store did not open");
    return;
  }
  for (int i = 0; i < kKeys; ++i) Engine::PlayerPrefs::SetString(KeyName(i), Value(0));
  Engine::PlayerPrefs::Save();
  long counter = 0;
  for (auto _ : state) {
    ++counter;
    Engine::PlayerPrefs::SetString(KeyName(static_cast<int>(counter % kKeys)), Value(counter));
    save();
  }
  Engine::PlayerPrefs::Close();
  state.SetItemsProcessed(counter);
}

void BM_RegularSave(benchmark::State& state) {
  StoreSaves(state, [] { Engine::PlayerPrefs::Save(); });
}
BENCHMARK(BM_RegularSave)->UseRealTime();

void BM_DurableSave(benchmark::State& state) {
  StoreSaves(state, [] {
    const Engine::PlayerPrefs::DurableSaves durable;
    Engine::PlayerPrefs::Save();
  });
}
BENCHMARK(BM_DurableSave)->UseRealTime();

// One SQLite connection with its statements prepared once, as lean as a commit gets.
class BareStore {
 public:
  explicit BareStore(const std::filesystem::path& file) {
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
    sqlite3_reset(statement);
    return done;
  }

  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _set = nullptr;
  sqlite3_stmt* _commit = nullptr;
  bool _ok = false;
};

void BM_BareSqliteWalCommit(benchmark::State& state) {
  const TemporaryFolder folder;
  BareStore store(folder.Path() / "bare.sqlite3");
  bool filled = store.IsOpen();
  for (int i = 0; i < kKeys && filled; ++i) filled = store.Commit(KeyName(i), Value(0));
  if (!filled) {
    state.SkipWithError("the bare store did not open");
    return;
  }
  long counter = 0;
  for (auto _ : state) {
    ++counter;
    if (!store.Commit(KeyName(static_cast<int>(counter % kKeys)), Value(counter))) {
      state.SkipWithError("a bare commit failed");
      break;
    }
  }
  state.SetItemsProcessed(counter);
}
BENCHMARK(BM_BareSqliteWalCommit)->UseRealTime();

bool WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const auto result = write(descriptor, text.data() + written, text.size() - written);
    if (result <= 0) return false;
    written += static_cast<std::size_t>(result);
  }
  return true;
}

// Writes the whole store to a new file, makes it durable, and puts it in place.
bool RewriteFile(const std::map<std::string, std::string>& store, const std::filesystem::path& file) {
  Engine::Json json = Engine::Json::object();
  for (const auto& [key, value] : store) json[key] = value;
  const std::string text = json.dump();
  auto temporary = file;
  temporary += ".tmp";
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  const bool durable = WriteAll(descriptor, text) && fsync(descriptor) == 0;
  const bool closed = close(descriptor) == 0;
  return durable && closed && std::rename(temporary.c_str(), file.c_str()) == 0;
}

void BM_RewriteWholeFile(benchmark::State& state) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "prefs.json";
  std::map<std::string, std::string> store;
  for (int i = 0; i < kKeys; ++i) store[KeyName(i)] = Value(0);
  if (!RewriteFile(store, file)) {
    state.SkipWithError("the file could not be written");
    return;
  }
  long counter = 0;
  for (auto _ : state) {
    ++counter;
    store[KeyName(static_cast<int>(counter % kKeys))] = Value(counter);
    if (!RewriteFile(store, file)) {
      state.SkipWithError("the file could not be written");
      break;
    }
  }
  state.SetItemsProcessed(counter);
}
BENCHMARK(BM_RewriteWholeFile)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
