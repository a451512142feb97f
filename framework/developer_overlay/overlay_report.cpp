/*
 * Takes a snapshot of frame costs, services and live counts, then formats it. Gather copies the
 * figures into plain fields, so ToText needs neither the container nor the world.
 */
#include "framework/developer_overlay/overlay_report.h"

#include <fmt/format.h>

#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"

namespace Kivo::Developer {

namespace {

// fmt fills the braces; the tags pass through as markup for the label.
constexpr const char* kHeading = "<color=#FFD54A>{0}</color>";
constexpr const char* kNotReady = "<color=#FF7A6E>not ready</color>";

// Microseconds while they stay short, milliseconds past ten of them.
std::string Duration(double seconds) {
  // 0.0099 s reads as 9900 µs, while 0.01 s already reads as 10.0 ms.
  if (seconds < 0.01) return fmt::format("{0:.0f} \u00B5s", seconds * 1e6);
  return fmt::format("{0:.1f} ms", seconds * 1e3);
}

}  // namespace

OverlayReport OverlayReport::Gather(const FrameCostWindow& costs) {
  OverlayReport report;
  report.LastCost = costs.Last();
  report.AverageCost = costs.Average();
  report.WorstCost = costs.Worst();
  report.WindowSeconds = costs.Seconds();
  // A source that is absent leaves its field at the default, here an empty list.
  if (const auto* container = Services::Service::Container()) report.Services = container->List();
  if (auto* world = Engine::World::Current()) {
    report.Routines = world->Routines().RunningCount();
    report.Objects = world->ObjectCount();
  }
  if (const auto* physics = Engine::Physics2D::Current()) report.Bodies = physics->GetBodyCount();
  return report;
}

std::string OverlayReport::ToText() const {
  // The g format drops a needless fraction: 2.0 gives "last 2 s", 2.5 gives "last 2.5 s".
  std::string text = fmt::format(fmt::runtime(kHeading), fmt::format("Frame cost, last {0:g} s", WindowSeconds));
  text += fmt::format("\nlast {0}   average {1}   worst {2}", Duration(LastCost), Duration(AverageCost),
                      Duration(WorstCost));
  // Ends with a line break because the services heading, unlike the rows under it, does not begin
  // with one.
  text += fmt::format("\nRoutines {0}   Objects {1}   Bodies {2}\n", Routines, Objects, Bodies);
  text += fmt::format(fmt::runtime(kHeading), fmt::format("Services ({0})", Services.size()));
  for (const auto& service : Services) {
    text += fmt::format("\n{0}   {1}   {2}", service.ClassName, Engine::ToString(service.Type),
                        service.Ready ? "ready" : kNotReady);
  }
  return text;
}

}  // namespace Kivo::Developer
