#include "persistence/utilities/fixed_timer.h"

#include "engine/time/time.h"

namespace Kivo::Utilities {

void FixedTimer::Update(const Action& action) {
  const float now = Engine::Time::GetTime();
  if (!(_timer < now)) return;
  _dueAt = _timer;
  // An action that does not call the callback fires again at the next later time.
  _timer = now;
  if (action) action([this](float interval) { Callback(interval); });
}

// The next firing is counted from when this one was due, not from the tick that found
// it due: the ticks' lateness never adds up, so a timer asking for one second fires once
// per second of engine time whatever the owner's tick length.
void FixedTimer::Callback(float interval) {
  _dueAt += interval;
  _timer = _dueAt;
}

}  // namespace Kivo::Utilities
