#pragma once

// What the developer overlay shows, gathered at one moment: the frame costs of the last
// seconds, the registered services with their scope and readiness, and the numbers of
// live routines, scene objects and physics bodies.
//
//   const auto report = OverlayReport::Gather(costs);
//   label.SetText(report.ToText());

#include <cstddef>
#include <string>
#include <vector>

#include "framework/developer_overlay/frame_cost_window.h"
#include "framework/services/service.h"

namespace Kivo::Developer {

struct OverlayReport {
  double LastCost = 0;
  double AverageCost = 0;
  double WorstCost = 0;
  double WindowSeconds = 0;
  std::vector<Services::Service::Listing> Services;
  std::size_t Routines = 0;
  std::size_t Objects = 0;
  std::size_t Bodies = 0;

  // From the running application and the live service container; the counts are 0
  // where there is none.
  static OverlayReport Gather(const FrameCostWindow& costs);
  // Lines for a text label, with colour markup.
  std::string ToText() const;
};

}  // namespace Kivo::Developer
