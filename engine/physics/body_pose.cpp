#include "engine/physics/body_pose.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Float noise of a read-back pose grows with its distance from the origin.
constexpr float kRelativeTolerance = 1e-5f;

}  // namespace

BodyPose BodyPose::Of(const Transform& transform) {
  const Vector3 position = transform.GetPosition();
  return {{position.x, position.y}, glm::radians(AngleZ(transform.GetRotation()))};
}

bool BodyPose::IsNear(const BodyPose& other) const {
  const float scale = std::max({1.0f, std::abs(Position.x), std::abs(Position.y)});
  const b2Vec2 step = other.Position - Position;
  return std::abs(step.x) <= kRelativeTolerance * scale && std::abs(step.y) <= kRelativeTolerance * scale &&
         std::abs(AngleDelta(Angle, other.Angle)) <= kRelativeTolerance;
}

float AngleDelta(float from, float to) {
  const float delta = to - from;
  // remainder() is exact and leaves this range as it is; it is also slow.
  if (delta >= -b2_pi && delta <= b2_pi) return delta;
  return std::remainder(delta, 2.0f * b2_pi);
}

}  // namespace Engine
