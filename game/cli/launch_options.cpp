/*
 * Works out from the environment and the executable's own path where data and resources lie and
 * whether a window can open.
 */
#include "game/cli/launch_options.h"

#include <cstdlib>

namespace App::Cli {

std::filesystem::path DefaultDataDirectory() {
  // An empty variable counts as unset; otherwise the path would be the relative "kivo-game".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "kivo-game";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "kivo-game";
}

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::vector<std::filesystem::path> ResourcesCandidates() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the link there is no folder to start from, so no candidates.
  if (error) return {};
  const auto folder = executable.parent_path();
  return {folder / "resources", (folder / KIVO_INSTALLED_RESOURCES).lexically_normal()};
}

std::filesystem::path DefaultResourcesRoot() {
  for (const auto& candidate : ResourcesCandidates()) {
    // With an error code given, a candidate that cannot be examined is passed over instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return {};
}

}  // namespace App::Cli
