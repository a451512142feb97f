/*
 * Puts a collider's shape on a Box2D body and keeps it matching the transform. Attach picks the
 * body, computes the placement and creates the fixture, setting either _rigidbody or _ownBody;
 * Detach undoes this. UpdateShape and FollowTransform recompute the placement later and pass it to
 * ApplyShape. A non-null _fixture marks the collider as in the world, and the other methods test
 * it first. New shapes go through _poseGuard before Box2D sees them, and reshaping ends in
 * ApplyMass so that the rigidbody's mass follows.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/console/console.h"
#include "engine/core/type_name.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/game_object.h"

namespace Engine {

namespace {

constexpr float kPlacementTolerance = 1e-4f;

bool IsNear(const ShapePlacement& a, const ShapePlacement& b) {
  // A value that is not finite is near nothing, so that the new shape is checked.
  const auto near = [](float x, float y) {
    // The isfinite test matters for infinity, where both sides of the comparison could be infinite
    // and pass. The tolerance grows with size: 0.0001 at 1, 0.02 at 200.
    return std::isfinite(x) && std::abs(x - y) <= kPlacementTolerance * std::max(1.0f, std::abs(x));
  };
  return near(a.Center.x, b.Center.x) && near(a.Center.y, b.Center.y) && near(a.Scale.x, b.Scale.x) &&
         near(a.Scale.y, b.Scale.y) && std::abs(AngleDelta(a.Angle, b.Angle)) <= kPlacementTolerance;
}

}  // namespace

void Collider2D::SetOffset(const Vector2& offset) {
  Offset = offset;
  UpdateShape();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  IsTrigger = isTrigger;
  if (_fixture) _fixture->SetSensor(isTrigger);
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

float Collider2D::CheckedSize(float value, std::string_view field) const {
  // NaN fails this comparison too and is replaced; infinity passes and is left to the finite check
  // on the shape.
  if (value > 0.0f) return value;
  Console::LogWarning(ClassName(*this) + " on '" + GetName() + "': " + std::string(field) + " " +
                      std::to_string(value) + " is not positive; using " + std::to_string(kMinimumSize));
  return kMinimumSize;
}

// Starts at the collider's own object and climbs, passing over rigidbodies that have no body or
// belong to another world.
Rigidbody2D* Collider2D::FindRigidbody(const Physics2D& physics) const {
  for (const GameObject* node = &GetGameObject(); node != nullptr; node = node->ParentObject()) {
    Rigidbody2D* rigidbody = node->GetComponent<Rigidbody2D>();
    if (rigidbody != nullptr && rigidbody->_body != nullptr && rigidbody->_physics == &physics) return rigidbody;
  }
  return nullptr;
}

ShapePlacement Collider2D::ComputePlacement() const {
  const Transform& own = GetTransform();
  // The common case, a centred collider on its body's own object, sits at the body's origin.
  if (_rigidbody != nullptr && &_rigidbody->GetTransform() == &own && Offset == Vector2(0.0f)) {
    const Vector3 scale = own.GetLossyScale();
    return {Vector2(0.0f), 0.0f, {std::abs(scale.x), std::abs(scale.y)}};
  }
  const Transform& carrier = _rigidbody ? _rigidbody->GetTransform() : own;
  const BodyPose frame = BodyPose::Of(carrier);
  const Vector3 center = own.TransformPoint(Vector3(Offset, 0.0f));
  // World to body frame: with the body at (10, 0) turned by 90 degrees, a centre at (10, 2)
  // becomes (2, 0).
  const b2Vec2 local = b2MulT(b2Rot(frame.Angle), b2Vec2(center.x, center.y) - frame.Position);
  const float angle = &carrier == &own ? 0.0f : AngleDelta(frame.Angle, BodyPose::Of(own).Angle);
  const Vector3 scale = own.GetLossyScale();
  // Only the size loses its sign; a mirrored object still mirrors Offset through TransformPoint.
  return {ToVector2(local), angle, {std::abs(scale.x), std::abs(scale.y)}};
}

void Collider2D::Attach() {
  if (_fixture) return;
  Physics2D* physics = Physics2D::ForComponent(*this);
  if (physics == nullptr) return;
  Rigidbody2D* rigidbody = FindRigidbody(*physics);
  // Set before ComputePlacement, which measures against this rigidbody; taken back below when the
  // pose is refused.
  _rigidbody = rigidbody;
  const ShapePlacement placement = ComputePlacement();
  ColliderShape shape;
  WriteShape(placement, shape);
  const BodyPose ownPose = BodyPose::Of(GetTransform());
  if (!_poseGuard.Admits(shape.IsFinite() && (rigidbody || ownPose.IsFinite()), *this)) {
    _rigidbody = nullptr;
    return;
  }
  _physics = physics;
  _placement = placement;
  b2Body* body = rigidbody ? rigidbody->_body : (_ownBody = physics->CreateStaticBody(ownPose));
  b2FixtureDef definition;
  definition.shape = &shape.Get();
  definition.density = 1.0f;
  definition.isSensor = IsTrigger;
  // ColliderOf in the contact queue casts this back to find the collider.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixture = body->CreateFixture(&definition);
  physics->Add(*this);
  physics->MarkMoved(*this);
  if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::Detach() {
  if (!_fixture) return;
  _physics->Remove(*this);
  _physics->DestroyFixture(*_fixture);
  _fixture = nullptr;
  if (_ownBody) {
    _physics->DestroyBody(*_ownBody);
    _ownBody = nullptr;
  } else if (_rigidbody) {
    _rigidbody->ApplyMass();
  }
  _physics = nullptr;
  _rigidbody = nullptr;
}

void Collider2D::Reattach() {
  if (!_fixture || FindRigidbody(*_physics) == _rigidbody) return;
  Detach();
  Attach();
}

void Collider2D::UpdateShape() {
  if (!_fixture) return;
  const ShapePlacement placement = ComputePlacement();
  ColliderShape shape;
  WriteShape(placement, shape);
  if (_poseGuard.Admits(shape.IsFinite(), *this)) ApplyShape(placement, shape);
}

void Collider2D::ApplyShape(const ShapePlacement& placement, const ColliderShape& shape) {
  _placement = placement;
  shape.CopyInto(*_fixture->GetShape());
  // Setting the pose it already has refreshes the body's broad-phase bounds.
  b2Body* body = _fixture->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
  if (_rigidbody) _rigidbody->ApplyMass();
  _physics->MarkMoved(*this);
}

void Collider2D::FollowTransform() {
  if (!GetTransform().HasChanged()) return;
  const ShapePlacement placement = ComputePlacement();
  // Compared with the last applied placement, not the last seen one, so slow drift adds up until
  // it crosses the tolerance.
  const bool reshapes = !IsNear(placement, _placement);
  ColliderShape shape;
  if (reshapes) WriteShape(placement, shape);
  const BodyPose pose = BodyPose::Of(GetTransform());
  // Everything is checked before anything changes, so a refusal leaves both body and shape as they
  // were.
  if (!_poseGuard.Admits((!_ownBody || pose.IsFinite()) && (!reshapes || shape.IsFinite()), *this)) return;
  if (_ownBody && !pose.IsNear(BodyPose::Of(*_ownBody))) {
    _ownBody->SetTransform(pose.Position, pose.Angle);
    _physics->MarkMoved(*this);
  }
  if (reshapes) ApplyShape(placement, shape);
}

// Destroys nothing; with _fixture null, a later Detach returns at once instead of touching freed
// memory.
void Collider2D::Release() {
  _physics = nullptr;
  _rigidbody = nullptr;
  _ownBody = nullptr;
  _fixture = nullptr;
}

}  // namespace Engine
