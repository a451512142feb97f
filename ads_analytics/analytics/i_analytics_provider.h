#pragma once

namespace Kivo::Services::Analytics {

// One analytics service outside the game, fed by the analytics service's events.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  virtual void Pause(bool isPause) = 0;
  virtual void Destroy() = 0;
};

}  // namespace Kivo::Services::Analytics
