#pragma once

// Checks of number options: a finite number from `low` to `high`, and what fails the
// check said in one short line, which CLI11 opens with the option's name:
//
//   cli.add_option("--frames", frames)->check(App::Cli::WholeNumberIn(1, 1000000000));
//   // --frames -5  ->  "--frames: -5 is not a whole number from 1 to 1000000000"

// Validators.hpp leans on the errors without including them.
#include <CLI/Error.hpp>
#include <CLI/Validators.hpp>

namespace App::Cli {

CLI::Validator WholeNumberIn(long long low, long long high);
// NaN and the infinities are never in range.
CLI::Validator NumberIn(double low, double high);

}  // namespace App::Cli
