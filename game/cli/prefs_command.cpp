#include "game/cli/prefs_command.h"

#include <cstdio>
#include <variant>

#include "engine/prefs/player_prefs.h"
#include "persistence/conversions/invariant_text.h"

namespace App::Cli {

namespace {

using Engine::PlayerPrefs;

struct ValueText {
  std::string Kind;
  std::string Text;
};

ValueText Describe(const PlayerPrefs::Entry& entry) {
  if (const auto* integer = std::get_if<std::int32_t>(&entry.Value)) return {"int", std::to_string(*integer)};
  if (const auto* real = std::get_if<float>(&entry.Value)) return {"float", Kivo::Extensions::FormatInvariant(*real)};
  return {"text", std::get<std::string>(entry.Value)};
}

const PlayerPrefs::Entry* FindEntry(const std::vector<PlayerPrefs::Entry>& entries, const std::string& key) {
  for (const auto& entry : entries) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

int RunPrefsCommand(const std::filesystem::path& dataDirectory, const std::string& action, const std::string& key) {
  if (!PlayerPrefs::Open(dataDirectory)) return 1;
  const auto entries = PlayerPrefs::List();
  if (action == "list") {
    for (const auto& entry : entries) {
      const auto value = Describe(entry);
      std::printf("%s\t%s\t%s\n", entry.Key.c_str(), value.Kind.c_str(), value.Text.c_str());
    }
    return 0;
  }
  if (action == "clear") {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    return 0;
  }
  const auto* entry = FindEntry(entries, key);
  if (entry == nullptr) {
    std::fprintf(stderr, "No preference '%s' in %s\n", key.c_str(), PlayerPrefs::GetFilePath().c_str());
    return 1;
  }
  if (action == "get") {
    std::printf("%s\n", Describe(*entry).Text.c_str());
    return 0;
  }
  PlayerPrefs::DeleteKey(key);
  PlayerPrefs::Save();
  return 0;
}

}  // namespace App::Cli
