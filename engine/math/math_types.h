#pragma once

// Vectors and rotations of the engine: glm types under the engine's names.

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline Quaternion IdentityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quaternion EulerRotation(const Vector3& degrees);
// Rotation about the axis into the screen, the one 2D games turn about.
Quaternion RotationZ(float degrees);
// Angle about z of a rotation, in degrees from -180 to 180.
float AngleZ(const Quaternion& rotation);
// Angle between two rotations in degrees.
float Angle(const Quaternion& a, const Quaternion& b);
// Turns `from` towards `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

// Text forms as log lines write them: "(1.00, 2.00, 3.00)".
std::string ToString(const Vector2& value);
std::string ToString(const Vector3& value);
std::string ToString(const Quaternion& value);

}  // namespace Engine
