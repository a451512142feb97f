#pragma once

// A plain object (not an engine object) whose handlers can tell that it is gone. An
// Action made on such a target holds its token and, once the object is destroyed, is
// never called again.
//
//   class MediationService : public Engine::LiveTarget { ... };
//   bus.Subscribe(ENGINE_ACTION(&MediationService::OnAdsEvent));  // safe after its end

#include <memory>

namespace Engine {

class LiveTarget {
 public:
  // Expires when the object is destroyed.
  using Token = std::weak_ptr<const void>;

  // Made on first use, so objects no handler ever targets pay nothing.
  Token LifeToken() const {
    if (!_life) _life = std::make_shared<const char>('\0');
    return _life;
  }

 protected:
  LiveTarget() = default;
  // A copy is an object of its own, with a life of its own.
  LiveTarget(const LiveTarget&) {}
  LiveTarget& operator=(const LiveTarget&) { return *this; }
  ~LiveTarget() = default;

 private:
  mutable std::shared_ptr<const char> _life;
};

}  // namespace Engine
