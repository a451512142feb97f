#pragma once

// What kivo-game's exit code says, as `kivo-game --help` lists it.

namespace App::Cli {

enum ExitCode : int {
  // The run ended normally, or the prefs command did what it was asked.
  kExitSuccess = 0,
  // The run or the command failed; its error line says why.
  kExitFailure = 1,
  // The command line was refused before anything ran.
  kExitUsage = 2,
};

}  // namespace App::Cli
