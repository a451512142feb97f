#pragma once

// Moves a damaged store out of the way, so that a new one can start while the old one
// stays for the player (or a tool) to rescue: prefs.sqlite3 becomes
// prefs.sqlite3.damaged-20250101T120000Z (with -2, -3, ... when that name is taken),
// and its -wal and -shm files go with it. No file is ever replaced.

#include <filesystem>
#include <string>

namespace Engine::Internal {

struct SetAside {
  bool Done = false;
  std::filesystem::path Copy;  // where the store is now, when Done
  std::string Error;           // why not, otherwise
};

SetAside SetAsideStore(const std::filesystem::path& file);

}  // namespace Engine::Internal
