#pragma once

// Where a Box2D body stands, read from a transform or from the body, and the vector
// conversions between the engine and Box2D.

#include <box2d/box2d.h>

#include "engine/math/math_types.h"

namespace Engine {

class Transform;

inline b2Vec2 ToB2(const Vector2& value) { return {value.x, value.y}; }
inline Vector2 ToVector2(const b2Vec2& value) { return {value.x, value.y}; }

struct BodyPose {
  b2Vec2 Position{0.0f, 0.0f};
  float Angle = 0.0f;  // radians

  // A transform's world x/y and its turn about z.
  static BodyPose Of(const Transform& transform);
  static BodyPose Of(const b2Body& body) { return {body.GetPosition(), body.GetAngle()}; }
  // Equal up to float noise; angles a full turn apart are the same.
  bool IsNear(const BodyPose& other) const;
  bool IsFinite() const { return Position.IsValid() && b2IsValid(Angle); }
};

// The shortest turn from `from` to `to`, in radians from -pi to pi.
float AngleDelta(float from, float to);

}  // namespace Engine
