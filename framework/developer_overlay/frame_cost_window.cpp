/*
 * Holds frame costs in time order and works the figures out from them on request.
 */
#include "framework/developer_overlay/frame_cost_window.h"

#include <algorithm>

namespace Kivo::Developer {

void FrameCostWindow::Add(double at, double cost) {
  // Added before the trimming, so the deque is not empty in the loop. With a window of 2 s, a
  // sample at 10 drops those before 8 and keeps one at exactly 8.
  _samples.push_back({at, cost});
  while (_samples.front().At < at - _seconds) _samples.pop_front();
}

double FrameCostWindow::Last() const { return _samples.empty() ? 0.0 : _samples.back().Cost; }

double FrameCostWindow::Average() const {
  if (_samples.empty()) return 0.0;
  double total = 0;
  for (const Sample& sample : _samples) total += sample.Cost;
  return total / static_cast<double>(_samples.size());
}

double FrameCostWindow::Worst() const {
  double worst = 0;
  for (const Sample& sample : _samples) worst = std::max(worst, sample.Cost);
  return worst;
}

}  // namespace Kivo::Developer
