#pragma once

// A timer polled from its owner's tick. Each Update after the engine time has passed the
// firing time hands the action a callback; the action does its periodic work and calls
// the callback with the interval until the next firing, counted from when this firing
// was due. An action that does not call it fires again at the next Update with a later
// engine time. Firings missed between two Updates come one per Update.
//
//   FixedTimer _timer{0};
//   void FixedTick() override {
//     _timer.Update([this](const FixedTimer::IntervalCallback& next) {
//       ++_playTimeSec;
//       next(1);   // again one second after this firing was due
//     });
//   }

#include <functional>

namespace Kivo::Utilities {

class FixedTimer {
 public:
  using IntervalCallback = std::function<void(float interval)>;
  // The callback is valid only during the action's call.
  using Action = std::function<void(const IntervalCallback& callback)>;

  explicit FixedTimer(float timer) : _timer(timer), _dueAt(timer) {}

  void Update(const Action& action);
  // Moves the next firing `interval` seconds on from when the last one was due.
  void Callback(float interval);

 private:
  // Engine time in seconds after which the timer fires next.
  float _timer;
  // Engine time at which the last firing was due.
  float _dueAt;
};

}  // namespace Kivo::Utilities
