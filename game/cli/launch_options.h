#pragma once

#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>

namespace App::Cli {

// What `kivo-game` was asked to do.
struct LaunchOptions {
  bool Headless = false;
  std::optional<long> Frames;
  std::optional<double> Seconds;
  std::filesystem::path DataDirectory;
  std::filesystem::path ResourcesRoot;
  std::string Scene;
  std::string Culture;
  std::filesystem::path Screenshot;
  std::optional<std::int32_t> Seed;
};

// Whether there is a display to open a window on.
bool HasDisplay();

// $XDG_DATA_HOME/kivo-game, else ~/.local/share/kivo-game.
std::filesystem::path DefaultDataDirectory();
// ./resources when it exists, else the resources of the source tree it was built from.
std::filesystem::path DefaultResourcesRoot();

}  // namespace App::Cli
