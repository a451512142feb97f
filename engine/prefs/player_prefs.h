#pragma once

// The key-value preferences store: a 32-bit integer, a float or a text per key, kept in
// the SQLite database prefs.sqlite3 of the data directory. Changes are written inside
// one transaction that Save commits; a crash at any instant leaves every value as it
// was at the last Save or as the Save under way wrote it. A key read as another kind
// than it holds gives the default.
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
#include <variant>
#include <vector>

namespace Engine {

class PlayerPrefs {
 public:
  struct Entry {
    std::string Key;
    std::variant<std::int32_t, float, std::string> Value;
  };

  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (creating if needed) the store in `directory`; a store already open is saved
  // and closed first. A file that is not a readable database is set aside as
  // prefs.sqlite3.damaged and a new store started, with an error line. Returns false if
  // no store could be opened (the file busy or unwritable); the store then lives in
  // memory and the file is left alone.
  static bool Open(const std::filesystem::path& directory);
  static void Close();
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
  // Writes every change since the last Save to disk.
  static void Save();

  // Every key with its value, in key order.
  static std::vector<Entry> List();
};

}  // namespace Engine
