#pragma once

// The key-value preferences store of the game: a 32-bit integer, a float or a text per
// key, kept in the SQLite database prefs.sqlite3 of the data directory. Changes wait in
// memory until Save commits them in one transaction; a crash at any instant leaves every
// value as it was at the last Save or as the Save under way wrote it, and a Save that
// fails (a full disk) keeps its changes for the next one. A key read as another kind
// than it holds, or holding a value that cannot be read, gives the default.
//
//   Engine::PlayerPrefs::Open(dataDirectory);
//   Engine::PlayerPrefs::SetInt("Volume", 7);
//   Engine::PlayerPrefs::Save();
//
// Without Open the store lives in memory only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/prefs_store.h"

namespace Engine {

class PlayerPrefs {
 public:
  using Entry = PrefsStore::Entry;

  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (creating if needed, the folder for its owner alone) the store in `directory`;
  // a store already open is saved and closed first. A damaged store is set aside under
  // a name of its own and a new store started; a store of a newer version is left
  // untouched. A store that cannot be opened for writing (a full disk) is read, and
  // opened for writing at every save until that works. Returns false, with an error
  // line, when no store file is in use: the store then lives in memory for this run.
  static bool Open(const std::filesystem::path& directory);
  // Saves what is pending, durably, and closes; the store then lives in memory.
  static void Close();
  // The open store file; empty while the store lives in memory.
  static std::filesystem::path GetFilePath();

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes every change since the last Save to disk, in one transaction.
  static void Save();
  // Changes not on disk yet: after a Save, those of a commit that failed.
  static bool HasUnsavedChanges();

  // While one is alive, every Save is durable on disk before it returns, and its end
  // makes every earlier save durable too. Held while the application pauses and while
  // it shuts down: a paused game may never get another frame.
  class DurableSaves {
   public:
    explicit DurableSaves(bool active = true);
    ~DurableSaves();
    DurableSaves(const DurableSaves&) = delete;
    DurableSaves& operator=(const DurableSaves&) = delete;

   private:
    bool _active;
  };

  // Every key with its value, in key order (unreadable ones left out, with error lines).
  static std::vector<Entry> List();
};

}  // namespace Engine
