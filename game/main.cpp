#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "game/cli/game_runner.h"
#include "game/cli/launch_options.h"
#include "game/cli/number_range.h"
#include "game/cli/prefs_command.h"

int main(int argc, char** argv) {
  App::Cli::LaunchOptions options;
  options.DataDirectory = App::Cli::DefaultDataDirectory();
  options.ResourcesRoot = App::Cli::DefaultResourcesRoot();

  CLI::App cli{"Kivo: throw bombs at the walking Zorbels, earn bombs, buy upgrades."};
  cli.add_flag("--headless", options.Headless, "No window; the clock is virtual and runs as fast as it can");
  cli.add_option("--frames", options.Frames, "End the run normally after N frames")
      ->check(App::Cli::WholeNumberIn(1, 1'000'000'000));
  cli.add_option("--seconds", options.Seconds, "End the run normally after S seconds")
      ->check(App::Cli::NumberIn(0.001, 31'536'000));
  cli.add_option("--data-dir", options.DataDirectory, "Where the saved progress lives")->capture_default_str();
  cli.add_option("--resources", options.ResourcesRoot,
                 "The resources folder (default: next to the executable, else the installed one)")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  cli.add_option("--scene", options.Scene, "Open this scene first instead of the configured one");
  cli.add_option("--culture", options.Culture, "Number and date formats of this culture, e.g. de-DE");
  cli.add_option("--screenshot", options.Screenshot, "Write the last frame as PNG to FILE when the run ends");
  cli.add_option("--window", options.WindowSize, "Open the window WIDTHxHEIGHT big, e.g. 1280x720 (headless: the screen)")
      ->delimiter('x')
      ->expected(2)
      ->check(App::Cli::WholeNumberIn(64, 16384));
  cli.add_flag("--overlay", options.Overlay, "Show the developer overlay from the start (F3 shows and hides it)");
  cli.add_flag("--autoplay", options.Autoplay,
               "A bot plays: it throws whenever it can and buys the cheapest upgrade but the reset");
  cli.add_flag("--summary", options.Summary, "At exit, print the run's figures as one JSON line");
  cli.add_option("--trace", options.Trace, "Write the run second by second, and each purchase, as JSON lines to FILE");
  cli.add_option("--seed", options.Seed, "Seed the random numbers, for reproducible runs")
      ->check(
          App::Cli::WholeNumberIn(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));

  std::string prefsAction;
  std::vector<std::string> prefsArguments;
  auto* prefs = cli.add_subcommand("prefs", "Inspect the preferences store")->fallthrough();
  prefs->add_option("action", prefsAction, "list, get KEY, delete KEY or clear")
      ->required()
      ->check(CLI::IsMember({"list", "get", "delete", "clear"}));
  prefs->add_option("key", prefsArguments, "The key for get and delete");

  CLI11_PARSE(cli, argc, argv);

  if (*prefs) return App::Cli::RunPrefsCommand(options.DataDirectory, prefsAction, prefsArguments, std::cout);
  return App::Cli::RunGame(options);
}
