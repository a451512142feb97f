/*
 * Keeps one store for the whole process behind static functions: an in-memory one made on first
 * use, or a file store once Open has succeeded. Edits and reads go straight to the current store,
 * while saves pass through one function that picks durability and tells the platform when the file
 * was written. Opening a file ends in one of four ways: the store is used, replaced after
 * salvaging its rows, read until it can be written, or given up for memory. Nothing here locks the
 * shared state, so calls from several threads need their own ordering.
 */
#include "engine/prefs/player_prefs.h"

#include <memory>

#include "engine/console/console.h"
#include "engine/os/data_files.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/private_directory.h"
#include "engine/prefs/salvaged_rows.h"
#include "engine/prefs/set_aside_store.h"

namespace Engine {

namespace {

// File is set only together with a file store, so an empty File means the preferences live in
// memory. DurableDepth counts the active DurableSaves alive and is left alone by Open and Close.
struct PrefsState {
  std::unique_ptr<PrefsStore> Store;
  std::filesystem::path File;
  int DurableDepth = 0;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Values set before Open land in an in-memory store that Open discards; they are not carried into
// the file.
PrefsStore& Store() {
  auto& state = State();
  if (!state.Store) state.Store = std::make_unique<PrefsStore>();
  return *state.Store;
}

// A save that wrote to the store file tells the platform, which may keep a copy of the
// data folder elsewhere too.
void SaveStore(bool durable) {
  // Counted before saving, because a successful save leaves nothing pending. A durable save counts
  // as a write even with no changes, since it may bring earlier saves to disk.
  const bool writes = Store().PendingCount() > 0 || durable;
  if (Store().Save(durable) && writes && !State().File.empty()) DataFiles::Written(State().File);
}

const char* const kInMemory = "this run keeps its preferences in memory";

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string SalvageSummary(const Internal::SalvagedRows& salvaged) {
  // An intact store without rows still reports "0 kept, 0 lost"; only one that is not whole and
  // gave nothing gets this text.
  if (salvaged.Rows.empty() && salvaged.Lost == 0 && !salvaged.Whole) return "; none of its rows could be read";
  return " with the rows that still read: " + std::to_string(salvaged.Rows.size()) + " kept, " +
         std::to_string(salvaged.Lost) + " lost" +
         (salvaged.Whole ? "" : " and those in the parts that no longer read");
}

// The damaged store goes aside, byte for byte, and a new one starts in its place with
// every row of it that still reads.
std::unique_ptr<PrefsStore> ReplaceDamaged(const std::filesystem::path& file, const std::string& damage) {
  // Must come before the second Open, which would otherwise meet the same damaged file under this
  // name.
  const auto setAside = Internal::SetAsideStore(file);
  if (!setAside.Done) {
    Console::LogError("Preferences store " + Quoted(file) + " is damaged (" + damage +
                      ") and could not be set aside: " + setAside.Error + "; it is left as it is and " + kInMemory);
    return nullptr;
  }
  auto fresh = PrefsStore::Open(file, PrefsAccess::Create);
  if (!fresh.Store) {
    Console::LogError("Preferences store " + Quoted(file) + " is damaged (" + damage + "); it was kept as " +
                      Quoted(setAside.Copy) + ", but no new store could be started: " + fresh.Error + "; " + kInMemory);
    return nullptr;
  }
  // Read from the copy, as the original name now belongs to the new store. The rows become pending
  // changes and go to disk in a single durable save.
  const auto salvaged = Internal::SalvageRows(setAside.Copy);
  for (const auto& [key, value] : salvaged.Rows) fresh.Store->Set(key, value);
  fresh.Store->Save(true);
  Console::LogError("Preferences store " + Quoted(file) + " is damaged (" + damage + "); it was kept as " +
                    Quoted(setAside.Copy) + " and a new store started" + SalvageSummary(salvaged));
  return std::move(fresh.Store);
}

std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file) {
  auto opening = PrefsStore::Open(file, PrefsAccess::Create);
  switch (opening.Status) {
    case PrefsOpenStatus::Opened:
      return std::move(opening.Store);
    case PrefsOpenStatus::Damaged:
      return ReplaceDamaged(file, opening.Error);
    case PrefsOpenStatus::Newer:
      Console::LogError("Preferences store " + Quoted(file) + " was written by a newer version of the game (format " +
                        std::to_string(opening.FoundFormatVersion) + "; this version reads format " +
                        std::to_string(Internal::PrefsDatabase::kFormatVersion) + "); it is left untouched and " +
                        kInMemory);
      return nullptr;
    case PrefsOpenStatus::Missing:
    case PrefsOpenStatus::Unavailable:
      break;
  }
  // Busy, unwritable or a full disk: the file may be fine, so it is left as it is, and
  // the player's progress is read from it all the same.
  auto reading = PrefsStore::OpenUntilWritable(file);
  if (!reading.Store) {
    Console::LogError("Preferences store: cannot open " + Quoted(file) + ": " + opening.Error + "; " + kInMemory);
    return nullptr;
  }
  Console::LogError("Preferences store: cannot open " + Quoted(file) + " for writing: " + opening.Error +
                    "; this run reads what it holds and tries to open it again at every save");
  return std::move(reading.Store);
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& directory) {
  // Runs before anything can fail, so a failed Open also leaves the previous store closed and
  // later calls start with an empty one in memory.
  Close();
  std::string error;
  if (!CreatePrivateDirectory(directory, error)) {
    Console::LogError("Preferences store: cannot create the data directory " + Quoted(directory) + ": " + error + "; " +
                      kInMemory);
    return false;
  }
  const auto file = directory / kFileName;
  auto store = OpenFile(file);
  if (!store) return false;
  State().Store = std::move(store);
  State().File = file;
  return true;
}

void PlayerPrefs::Close() {
  // The store goes first, so that whatever closing it writes is in the file before the platform
  // hears of it; File is cleared last because that call needs it.
  State().Store.reset();
  if (!State().File.empty()) DataFiles::Written(State().File);
  State().File.clear();
}

std::filesystem::path PlayerPrefs::GetFilePath() { return State().File; }

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

namespace {

// Kinds are not converted: a key holding the integer 7 gives GetFloat its default, not 7.0. The
// default becomes a T only when it is needed, so GetString copies it only then.
template <class T, class Default>
T GetAs(std::string_view key, Default&& defaultValue) {
  const auto value = Store().Get(key);
  const auto* typed = value ? std::get_if<T>(&*value) : nullptr;
  return typed ? *typed : T(std::forward<Default>(defaultValue));
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return GetAs<std::int32_t>(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetAs<float>(key, defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { SaveStore(State().DurableDepth > 0); }
bool PlayerPrefs::HasUnsavedChanges() { return Store().PendingCount() > 0; }

PlayerPrefs::DurableSaves::DurableSaves(bool active) : _active(active) {
  if (_active) ++State().DurableDepth;
}

PlayerPrefs::DurableSaves::~DurableSaves() {
  // An inactive one never raised the depth, so it must not lower it. With two active ones nested,
  // the inner end takes the depth from 2 to 1 and saves nothing; the outer takes it to 0 and saves
  // durably.
  if (!_active) return;
  if (--State().DurableDepth == 0) SaveStore(true);
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::List() { return Store().List().Entries; }

}  // namespace Engine
