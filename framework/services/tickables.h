#pragma once

namespace Kivo::Services {

// Optional: a ready service implementing one of these is called every frame, every
// physics step, or after every frame's updates.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace Kivo::Services
