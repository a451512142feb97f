#pragma once

// Box2D asserts on a position, angle or shape that is not finite, which ends the
// program. A physics component that would hand it one keeps it out instead: one error
// line when its pose turns non-finite, none while it stays so.
//
//   if (!_poseGuard.Admits(pose.IsFinite(), *this)) return;

namespace Engine {

class Component;

class FinitePoseGuard {
 public:
  // `finite`; when it is not, the component's error line the first time in a row.
  bool Admits(bool finite, const Component& component);

 private:
  bool _refusing = false;
};

}  // namespace Engine
