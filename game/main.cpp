/*
 * Turns the command line into LaunchOptions and hands them to the prefs command or to a game run,
 * whose result becomes the exit code. Defaults are filled in first, and parsing overwrites those
 * the user names. Help and refused lines end in the catch block, before either is started.
 */
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "game/cli/exit_codes.h"
#include "game/cli/game_runner.h"
#include "game/cli/launch_options.h"
#include "game/cli/number_range.h"
#include "game/cli/prefs_command.h"
#include "game/cli/standard_descriptors.h"

namespace {

// Printed below the option list in the help. It repeats in words what the kExit constants stand
// for, so a change to one needs the same change in the other.
constexpr const char* kExitCodes = R"(Exit codes:
  0  the run ended normally, or the prefs command did what it was asked
  1  the run or the command failed, as its error line says (no resources folder, the data
     directory in use by another game, no such scene, no screenshot written, a store that
     cannot be read or written, no such key)
  2  the command line was refused before anything ran (an unknown option, a value out of
     range, a prefs KEY missing or one too many), or there is no display and no --headless)";

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened, or a log line could land in whatever file is opened first.
  if (!App::Cli::KeepStandardDescriptorsOpen()) return App::Cli::kExitFailure;

  App::Cli::LaunchOptions options;
  // Both defaults must be set before the options are declared: capture_default_str copies the
  // value of that moment into the help text.
  options.DataDirectory = App::Cli::DefaultDataDirectory();
  options.ResourcesRoot = App::Cli::DefaultResourcesRoot();

  CLI::App cli{"Kivo: throw bombs at the walking Zorbels, earn bombs, buy upgrades."};
  cli.footer(kExitCodes);
  cli.add_flag("--headless", options.Headless,
               "No window; the clock is virtual and runs as fast as it can (needed where there is no display)");
  // The options are bound by reference, so parsing writes straight into the struct. A value the
  // check refuses, such as 0 frames, ends in the catch block.
  cli.add_option("--frames", options.Frames, "End the run normally after N frames")
      ->check(App::Cli::WholeNumberIn(1, 1'000'000'000));
  cli.add_option("--seconds", options.Seconds, "End the run normally after S seconds")
      ->check(App::Cli::NumberIn(0.001, 31'536'000));
  cli.add_option("--data-dir", options.DataDirectory, "Where the saved progress lives")->capture_default_str();
  // The check applies to a folder given on the command line, not to the default, so a mistyped
  // path is a usage error.
  cli.add_option("--resources", options.ResourcesRoot,
                 "The resources folder (default: next to the executable, else the installed one)")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  cli.add_option("--scene", options.Scene, "Open this scene first instead of the configured one");
  cli.add_option("--culture", options.Culture, "Number and date formats of this culture, e.g. de-DE");
  cli.add_option("--screenshot", options.Screenshot, "Write the last frame as PNG to FILE when the run ends");
  // The delimiter splits 1280x720 into two values, and each must pass the range check: 1280x32 is
  // refused for its height.
  cli.add_option("--window", options.WindowSize, "Open the window WIDTHxHEIGHT big, e.g. 1280x720 (headless: the screen)")
      ->delimiter('x')
      ->expected(2)
      ->check(App::Cli::WholeNumberIn(64, 16384));
  cli.add_flag("--overlay", options.Overlay, "Show the developer overlay from the start (F3 shows and hides it)");
  cli.add_flag("--autoplay", options.Autoplay,
               "A bot plays: it throws whenever it can and buys the cheapest upgrade but the reset");
  cli.add_flag("--summary", options.Summary, "At exit, print the run's figures as one JSON line");
  cli.add_option("--trace", options.Trace, "Write the run second by second, and each purchase, as JSON lines to FILE");
  // Negative seeds are accepted: the range is that of a signed 32-bit integer.
  cli.add_option("--seed", options.Seed, "Seed the random numbers, for reproducible runs")
      ->check(
          App::Cli::WholeNumberIn(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));

  std::string prefsAction;
  std::vector<std::string> prefsArguments;
  // Fallthrough lets the main options follow the subcommand too, as in "prefs list --data-dir
  // DIR".
  auto* prefs = cli.add_subcommand("prefs", "Inspect the preferences store")->fallthrough();
  prefs->add_option("action", prefsAction, "list, get KEY, delete KEY or clear")
      ->required()
      ->check(CLI::IsMember({"list", "get", "delete", "clear"}));
  // Not required, since list and clear take no key.
  prefs->add_option("key", prefsArguments, "The key for get and delete");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help is one of these, with the code 0; CLI11's own codes for refusals become one.
    return cli.exit(error) == 0 ? App::Cli::kExitSuccess : App::Cli::kExitUsage;
  }

  // True only if the subcommand was given. Of the launch options it uses just the data directory,
  // and no game is started.
  if (*prefs) return App::Cli::RunPrefsCommand(options.DataDirectory, prefsAction, prefsArguments, std::cout);
  return App::Cli::RunGame(options);
}
