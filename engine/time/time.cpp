/*
 * Advances the shared frame clock: both kinds of frame pass real time first, and only an ordinary
 * one then moves game time.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace Engine {

void Time::Reset() {
  s_time = 0;
  s_deltaTime = 0;
  s_unscaledDeltaTime = 0;
  s_fixedDeltaTime = 0.02f;
  s_maximumDeltaTime = 1.0f / 3.0f;
  s_timeScale = 1.0f;
  s_realtimeSinceStartup = 0;
  s_frameCount = 0;
  s_heldFrameCount = 0;
  s_inFixedStep = false;
}

void Time::BeginFrame(double realSeconds) {
  PassRealTime(realSeconds);
  s_deltaTime = s_unscaledDeltaTime * s_timeScale;
  s_time += s_deltaTime;
}

void Time::BeginHeldFrame(double realSeconds) {
  PassRealTime(realSeconds);
  ++s_heldFrameCount;
}

void Time::PassRealTime(double realSeconds) {
  ++s_frameCount;
  s_realtimeSinceStartup += realSeconds;
  // Only the delta is capped, not the real-time total: with the defaults, a 2 second stall gives
  // 1/3.
  s_unscaledDeltaTime = static_cast<float>(std::min<double>(realSeconds, s_maximumDeltaTime));
  s_deltaTime = 0;
}

}  // namespace Engine
