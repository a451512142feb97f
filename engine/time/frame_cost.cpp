/*
 * Folds each recorded frame time into the running figures, less the waiting reported since the
 * previous record.
 */
#include "engine/time/frame_cost.h"

#include <algorithm>
#include <utility>

namespace Engine {

void FrameCost::Reset(std::shared_ptr<const IClock> clock) {
  s_clock = std::move(clock);
  s_last = 0;
  s_worst = 0;
  s_total = 0;
  s_count = 0;
  s_waiting = 0;
}

void FrameCost::Record(double seconds) {
  // Waiting can exceed the recorded time: 0.004 less 0.006 counts as 0.
  s_last = std::max(0.0, seconds - s_waiting);
  s_waiting = 0;
  s_worst = std::max(s_worst, s_last);
  s_total += s_last;
  ++s_count;
}

}  // namespace Engine
