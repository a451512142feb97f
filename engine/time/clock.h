#pragma once

#include <chrono>

namespace Engine {

// Where the application loop reads the passing of time.
class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds since some fixed start.
  virtual double Now() const = 0;
};

class RealClock final : public IClock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Moves only when told: headless runs and tests are deterministic.
class VirtualClock final : public IClock {
 public:
  double Now() const override { return _now; }
  void Advance(double seconds) { _now += seconds; }

 private:
  double _now = 0;
};

}  // namespace Engine
