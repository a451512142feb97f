// Saving one changed preference among 50, in a temporary folder on one disk, three ways:
// the store's regular save (one SetString and a Save), a bare SQLite commit of the same
// row in WAL mode with synchronous=NORMAL (the floor the store builds on), and rewriting
// a whole file of the 50 keys with write, fsync and rename. A durable save (the kind made
// on pause and quit) is measured beside them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bare_sqlite_store.h"
#include "bench/temporary_folder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/serialization/json.h"

namespace {

constexpr int kKeys = 50;

std::string KeyName(int index) { return "Key" + std::to_string(100 + index); }
std::string Value(long counter) { return "value-" + std::to_string(counter) + "-of-a-typical-length"; }

// Runs `save` once per iteration with the store open and holding the 50 keys.
template <class Save>
void StoreSaves(benchmark::State& state, Save&& save) {
  const Bench::TemporaryFolder folder;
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

void BM_BareSqliteWalCommit(benchmark::State& state) {
  const Bench::TemporaryFolder folder;
  Bench::BareStore store(folder.Path() / "bare.sqlite3");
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
  const Bench::TemporaryFolder folder;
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
