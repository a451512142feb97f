// Saving one changed preference: the SQLite store (one SetString and a Save) against
// rewriting a whole file of the same 50 keys with write, fsync and rename, in a
// temporary folder on the same disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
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

void BM_PlayerPrefsSetStringAndSave(benchmark::State& state) {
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
    Engine::PlayerPrefs::Save();
  }
  Engine::PlayerPrefs::Close();
  state.SetItemsProcessed(counter);
}
BENCHMARK(BM_PlayerPrefsSetStringAndSave)->UseRealTime();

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
