#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
  // Width and height of the window in points (headless: of the screen in pixels); empty
  // for the default portrait window.
  std::vector<int> WindowSize;
  std::optional<std::int32_t> Seed;
  // The developer overlay is shown from the start (F3 toggles it either way).
  bool Overlay = false;
  // A bot plays: it taps when the character is ready and buys the cheapest upgrade.
  bool Autoplay = false;
  // One JSON line of the run's figures at exit, last on standard output.
  bool Summary = false;
  // The run second by second and purchase by purchase, as JSON lines in this file.
  std::filesystem::path Trace;
};

// Whether there is a display to open a window on.
bool HasDisplay();

// $XDG_DATA_HOME/kivo-game, else ~/.local/share/kivo-game.
std::filesystem::path DefaultDataDirectory();
// Where the resources may be when --resources names none, in the order tried: the
// folder next to the executable (a build tree links the source's there), then the
// installed share folder (<prefix>/share/kivo-game/resources beside <prefix>/bin).
std::vector<std::filesystem::path> ResourcesCandidates();
// The first candidate that is a folder; empty when none is.
std::filesystem::path DefaultResourcesRoot();

}  // namespace App::Cli
