#include "persistence/utilities/fixed_timer.h"

#include "engine/time/time.h"

namespace Kivo::Utilities {

void FixedTimer::Update(const Action& action) {
  const float now = Engine::Time::GetTime();
  if (!(_timer < now)) return;
  _timer = now;
  if (action) action([this](float interval) { Callback(interval); });
}

}  // namespace Kivo::Utilities
