#include "engine/prefs/player_prefs.h"

#include <memory>

#include "engine/console/console.h"
#include "engine/prefs/prefs_database.h"

namespace Engine {

namespace {

using Internal::PrefsDatabase;

struct PrefsState {
  std::unique_ptr<PrefsDatabase> Database;
  std::filesystem::path File;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

PrefsDatabase& Database() {
  auto& state = State();
  if (!state.Database) state.Database = std::make_unique<PrefsDatabase>(":memory:");
  return *state.Database;
}

std::unique_ptr<PrefsDatabase> OpenFile(const std::filesystem::path& file) {
  auto database = std::make_unique<PrefsDatabase>(file.string());
  if (database->IsUsable()) return database;
  if (!database->IsDamaged()) {
    // Busy, locked or unwritable: the file may be fine, so leave it as it is.
    Console::LogError("Preferences store: cannot open '" + file.string() + "': " + database->Error() +
                      "; this run keeps its preferences in memory");
    return nullptr;
  }
  std::error_code error;
  // Never overwrite a store we cannot read: keep it for the player, start a new one.
  auto damaged = file;
  damaged += ".damaged";
  database.reset();
  std::filesystem::rename(file, damaged, error);
  for (const char* suffix : {"-wal", "-shm"}) {
    auto side = file;
    side += suffix;
    auto sideDamaged = damaged;
    sideDamaged += suffix;
    std::filesystem::rename(side, sideDamaged, error);
  }
  Console::LogError("Preferences store '" + file.string() + "' is damaged; it was kept as '" + damaged.string() +
                    "' and a new store started");
  database = std::make_unique<PrefsDatabase>(file.string());
  return database->IsUsable() ? std::move(database) : nullptr;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& directory) {
  Close();
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const auto file = directory / kFileName;
  auto database = OpenFile(file);
  if (!database) return false;
  State().Database = std::move(database);
  State().File = file;
  return true;
}

void PlayerPrefs::Close() {
  State().Database.reset();
  State().File.clear();
}

std::filesystem::path PlayerPrefs::GetFilePath() { return State().File; }

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Database().Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Database().Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Database().Set(key, std::string(value)); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  const auto value = Database().Get(key);
  const auto* integer = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  return integer ? *integer : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const auto value = Database().Get(key);
  const auto* real = value ? std::get_if<float>(&*value) : nullptr;
  return real ? *real : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const auto value = Database().Get(key);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Database().Get(key).has_value(); }
void PlayerPrefs::DeleteKey(std::string_view key) { Database().Delete(key); }
void PlayerPrefs::DeleteAll() { Database().DeleteAll(); }
void PlayerPrefs::Save() { Database().Commit(); }

std::vector<PlayerPrefs::Entry> PlayerPrefs::List() {
  std::vector<Entry> entries;
  for (auto& [key, value] : Database().List()) entries.push_back({std::move(key), std::move(value)});
  return entries;
}

}  // namespace Engine
