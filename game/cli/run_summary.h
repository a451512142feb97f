#pragma once

// The run in figures, written as one JSON line when it ends (--summary):
//
//   {"playTimeSec":600,"balance":1250.5,"kills":480,"throws":1900,"purchases":41,
//    "skills":{"Skill1":9,...},"frames":36000,"frameCostAvgUs":61.2,"frameCostWorstUs":2300.4}
//
// Play time, balance and levels are what the game's last save stores; kills, throws and
// purchases are this run's; the frame costs are wall-clock time, the only figures that
// differ between two runs of the same seed on the virtual clock.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace App::Cli {

struct RunSummary {
  std::int64_t PlayTimeSec = 0;
  double Balance = 0;
  std::int64_t Kills = 0;
  std::int64_t Throws = 0;
  std::int64_t Purchases = 0;
  // Skill name and level, in shop order.
  std::vector<std::pair<std::string, std::int32_t>> Skills;
  std::int64_t Frames = 0;
  double FrameCostAvgUs = 0;
  double FrameCostWorstUs = 0;

  // From the game's services as they stand (those that are not registered add nothing),
  // the run's tally and the frame costs so far.
  static RunSummary Gather();
  std::string ToJson() const;
};

}  // namespace App::Cli
