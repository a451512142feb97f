#pragma once

// Notifications waiting for the point between frames where the SDK delivers them. One
// posted while the queue is delivered waits for the next delivery, so a handler that
// calls back into the SDK never hears of it within its own call.

#include <functional>
#include <utility>
#include <vector>

namespace Platform::Ads {

class NotificationQueue {
 public:
  void Post(std::function<void()> notification) { _waiting.push_back(std::move(notification)); }

  void DeliverAll() {
    std::vector<std::function<void()>> due;
    due.swap(_waiting);
    for (auto& notification : due) notification();
  }

  void Clear() { _waiting.clear(); }

 private:
  std::vector<std::function<void()>> _waiting;
};

}  // namespace Platform::Ads
