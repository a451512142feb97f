/*
 * Builds, measures and formats rotations and vectors; angles are degrees at the interface and
 * radians inside glm.
 */
#include "engine/math/math_types.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

Quaternion EulerRotation(const Vector3& degrees) {
  const auto radians = glm::radians(degrees);
  const Quaternion x = glm::angleAxis(radians.x, Vector3(1, 0, 0));
  const Quaternion y = glm::angleAxis(radians.y, Vector3(0, 1, 0));
  const Quaternion z = glm::angleAxis(radians.z, Vector3(0, 0, 1));
  // The rightmost factor acts first, so swapping factors changes the resulting rotation.
  return y * x * z;
}

Quaternion RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)); }

float AngleZ(const Quaternion& rotation) {
  // Follows where the x axis ends up: a 90 degree turn takes it to (0, 1, 0), and atan2(1, 0)
  // gives 90.
  const Vector3 right = rotation * Vector3(1, 0, 0);
  return glm::degrees(std::atan2(right.y, right.x));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding errors out of acos's undefined range.
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
  // Near 1 acos is imprecise, so angles below roughly 0.16 degrees count as zero.
  return dot > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(dot) * 2.0f);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Avoids a division by zero and lands exactly on the target.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and 30 allowed, the fraction is 1/3; the cap at 1 prevents overshooting.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

std::string ToString(const Vector2& value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }

std::string ToString(const Vector3& value) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string ToString(const Quaternion& value) {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", value.x, value.y, value.z, value.w);
}

}  // namespace Engine
