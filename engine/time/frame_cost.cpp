#include "engine/time/frame_cost.h"

#include <algorithm>

namespace Engine {

void FrameCost::Reset() {
  s_last = 0;
  s_worst = 0;
  s_total = 0;
  s_count = 0;
  s_waiting = 0;
}

void FrameCost::Record(double seconds) {
  s_last = std::max(0.0, seconds - s_waiting);
  s_waiting = 0;
  s_worst = std::max(s_worst, s_last);
  s_total += s_last;
  ++s_count;
}

}  // namespace Engine
