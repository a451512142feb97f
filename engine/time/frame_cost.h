#pragma once

// What the frames cost on the wall clock: the time the application spends on each
// frame's work, from reading input to drawing, whichever clock drives the game. Time a
// backend spends waiting for the display (the vertical sync of a present) is no cost of
// the frame's: the backend reports it and it is left out. The application records every
// frame on the clock its options name (the wall clock unless a test passes its own);
// tools read the figures.
//
//   Engine::FrameCost::GetLast();      // seconds the latest frame took
//   Engine::FrameCost::GetAverage();   // over every frame since the application started
//
//   const double presenting = Engine::FrameCost::Now();   // a backend's wait
//   Present();
//   Engine::FrameCost::ExcludeWaiting(Engine::FrameCost::Now() - presenting);

#include <cstdint>
#include <memory>

#include "engine/time/clock.h"

namespace Engine {

class FrameCost {
 public:
  static double GetLast() { return s_last; }
  static double GetWorst() { return s_worst; }
  static double GetAverage() { return s_count > 0 ? s_total / static_cast<double>(s_count) : 0.0; }
  static std::int64_t GetCount() { return s_count; }

  // Seconds on the clock the costs are measured on.
  static double Now() { return s_clock->Now(); }
  // Seconds of the frame under way that went on waiting rather than working.
  static void ExcludeWaiting(double seconds) { s_waiting += seconds; }

 private:
  friend class Application;

  static void Reset(std::shared_ptr<const IClock> clock);
  static void Record(double seconds);

  static inline std::shared_ptr<const IClock> s_clock = std::make_shared<RealClock>();

  static inline double s_last = 0;
  static inline double s_worst = 0;
  static inline double s_total = 0;
  static inline std::int64_t s_count = 0;
  static inline double s_waiting = 0;
};

}  // namespace Engine
