#include "persistence/utilities/fixed_timer.h"

#include <algorithm>

#include "engine/time/time.h"

namespace Kivo::Utilities {

void FixedTimer::Update(const Action& action) {
  const float now = Engine::Time::GetTime();
  if (!(_timer < now)) return;
  _timer = now;
  if (action) action([this](float interval) { Callback(interval); });
}

// The owner sees the engine time only at its ticks, rounded to a float, so a firing due
// at the very instant of a tick could miss it and wait for the next: a timer asking for
// one second would then come a tick late every time and fall behind by a few percent.
// Half a physics step early is still the tick that is due.
void FixedTimer::Callback(float interval) {
  _timer += std::max(0.0f, interval - Engine::Time::GetFixedDeltaTime() / 2);
}

}  // namespace Kivo::Utilities
