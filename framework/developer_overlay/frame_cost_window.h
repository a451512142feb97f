#pragma once

// The frame costs of the last few seconds: the latest, their average and the worst.
//
//   FrameCostWindow costs(2.0);                       // keeps two seconds
//   costs.Add(Engine::Time::GetRealtimeSinceStartup(), Engine::FrameCost::GetLast());
//   costs.Worst();

#include <cstddef>
#include <deque>

namespace Kivo::Developer {

class FrameCostWindow {
 public:
  explicit FrameCostWindow(double seconds) : _seconds(seconds) {}

  // A frame that ended at `at` seconds on the run's clock and took `cost` seconds.
  // Frames older than the window before it are forgotten.
  void Add(double at, double cost);
  void Clear() { _samples.clear(); }

  // 0 while the window is empty.
  double Last() const;
  double Average() const;
  double Worst() const;
  std::size_t Count() const { return _samples.size(); }
  double Seconds() const { return _seconds; }

 private:
  struct Sample {
    double At;
    double Cost;
  };

  double _seconds;
  std::deque<Sample> _samples;
};

}  // namespace Kivo::Developer
