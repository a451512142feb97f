#pragma once

#include "game/cli/launch_options.h"

namespace App::Cli {

// Boots the first scene and runs until the window closes, the run's length is reached
// or a signal arrives; then ends the run normally, so every service tears down.
// Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace App::Cli
