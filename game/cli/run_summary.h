#pragma once

// The run in figures, written as one JSON line when it ends (--summary):
//
//   {"playTimeSec":600,"balance":1250.5,"kills":480,"throws":1900,"purchases":41,
//    "skills":{"Skill1":9,...},"frames":34800,"adFrames":1200,"frameCostAvgUs":61.2,
//    "frameCostWorstUs":2300.4}
//
// Play time, balance and levels are what the game's final save stores; a run that ends
// before the game's services are set up saves nothing, and its line leaves them out.
// Kills, throws and purchases are this run's. `frames` counts the frames the game ran,
// `adFrames` those it stood still under a full-screen ad; the frame costs, over both,
// are wall-clock time, the only figures that differ between two runs of the same seed
// on the virtual clock.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace App::Cli {

struct RunSummary {
  struct Progress {
    std::int64_t PlayTimeSec = 0;
    double Balance = 0;
    // Skill name and level, in shop order.
    std::vector<std::pair<std::string, std::int32_t>> Skills;
  };

  std::optional<Progress> Saved;
  std::int64_t Kills = 0;
  std::int64_t Throws = 0;
  std::int64_t Purchases = 0;
  std::int64_t Frames = 0;
  std::int64_t AdFrames = 0;
  double FrameCostAvgUs = 0;
  double FrameCostWorstUs = 0;

  // From the game's services as they stand (only those that are ready add their part,
  // as to a save), the run's tally and the frames so far. Any frame will do.
  static RunSummary Gather();
  std::string ToJson() const;
};

}  // namespace App::Cli
