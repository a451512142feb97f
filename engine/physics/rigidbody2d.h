#pragma once

// A body in 2D physics for its object and the colliders below it (see Collider2D).
//   Dynamic    moved by gravity, forces and contacts; writes its pose to the transform
//   Kinematic  moved by its velocity or by its transform; pushes dynamic bodies
//   Static     moved only by its transform
// A transform moved by code carries its body along before the next step; a kinematic
// body gets there by velocity, so what it walks into is pushed and touched. A kinematic
// body walked by its transform with nothing dynamic near it leaves Box2D's step until
// something dynamic comes near: Box2D would only test it against the crowd it walks in,
// whose pairs it never keeps (see Physics2D).
//
// Template fields: BodyType (Dynamic), GravityScale (1), Mass (1 kg; not positive: from
// the colliders' areas at unit density), LinearVelocity and AngularVelocity (degrees
// per second) to start with, FreezeRotation (false), CollisionDetection (Discrete; a fast
// small body such as a thrown bomb takes Continuous, so that in one step it cannot pass
// through what it should hit). While the body is out of the world
// (disabled, or no Physics2D installed) the setters keep their values for its next
// start, and disabling keeps the body's velocity for the same. A transform whose position
// or rotation is not finite is refused with an error line: enabled with one, the body
// stays out of the world; moved to one, it stays where it was.

#include <box2d/b2_math.h>

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/math/math_types.h"
#include "engine/physics/finite_pose_guard.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

class Physics2D;
class Collider2D;

ENGINE_ENUM(RigidbodyType2D, int, Dynamic, Kinematic, Static)
ENGINE_ENUM(ForceMode2D, int, Force, Impulse)
ENGINE_ENUM(CollisionDetectionMode2D, int, Discrete, Continuous)

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;

  RigidbodyType2D GetBodyType() const { return BodyType; }
  // Takes effect at once: a bomb held kinematic falls when made dynamic.
  void SetBodyType(RigidbodyType2D type);
  CollisionDetectionMode2D GetCollisionDetectionMode() const { return CollisionDetection; }
  // Continuous sweeps the body's motion within each step against everything it may hit.
  // While one such body is in the world, Box2D also keeps every dynamic body from
  // passing through static and kinematic ones.
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  Vector2 GetVelocity() const;
  void SetVelocity(const Vector2& velocity);
  // Degrees per second, counter-clockwise; a body with FreezeRotation keeps 0.
  float GetAngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // A force (newtons, over the next step) or an impulse (at once) through the centre of
  // mass. Only dynamic bodies in the world respond.
  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

  // World position and rotation (degrees) of the body, or of the transform while out of
  // the world.
  Vector2 GetPosition() const;
  float GetRotation() const;
  float GetMass() const;
  bool IsInWorld() const { return _body != nullptr; }
  // At rest long enough for Box2D to stop simulating it, until something touches it; or
  // walked by its transform with nothing dynamic near, until something comes near.
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend class Collider2D;
  friend class ContactQueue;

  // Before a step: follow a transform moved by code.
  void FollowTransform(float seconds);
  // After a step: hand the velocity back after a transform drive, or write the pose the
  // step gave to the transform.
  void AfterStep();
  // Whether a contact of the body's touches something now.
  bool IsTouching() const;
  bool HasOwnVelocity() const;
  // Out of Box2D's step and broad phase, and back (see _parked).
  void Park();
  void Unpark();
  void StayParkedUnlessReached();
  // The velocity at a world point as the body moved in this step.
  b2Vec2 StepVelocityAt(const b2Vec2& point) const;
  void ApplyMass();
  // Takes over the colliders below it that stood on another body.
  void AdoptColliders();
  std::vector<Collider2D*> CarriedColliders() const;
  void MarkCarriedMoved();
  void WritePoseToTransform();
  // The world goes away: forget the body it freed.
  void Release();

  RigidbodyType2D BodyType = RigidbodyType2D::Dynamic;
  float GravityScale = 1.0f;
  float Mass = 1.0f;
  Vector2 LinearVelocity{0.0f};
  float AngularVelocity = 0.0f;
  bool FreezeRotation = false;
  CollisionDetectionMode2D CollisionDetection = CollisionDetectionMode2D::Discrete;
  ENGINE_FIELDS(BodyType, GravityScale, Mass, LinearVelocity, AngularVelocity, FreezeRotation, CollisionDetection)

  Physics2D* _physics = nullptr;
  b2Body* _body = nullptr;
  // This step's velocity is a drive towards the transform; the body's own comes back after.
  bool _driven = false;
  // A kinematic body with nothing dynamic near was placed at its transform instead of
  // driven there; it still moved at the drive's velocity, as contacts report.
  bool _glided = false;
  // A glided body without a velocity of its own is out of Box2D's step (disabled there):
  // it costs Box2D nothing while it walks. It comes back when something dynamic comes
  // near, when it is given a velocity or another body type, or when it is teleported.
  bool _parked = false;
  b2Vec2 _stepVelocity{0.0f, 0.0f};
  float _stepAngularVelocity = 0.0f;
  Vector2 _ownVelocity{0.0f};
  float _ownAngularVelocity = 0.0f;
  // A transform that is not finite creates no body and moves none.
  FinitePoseGuard _poseGuard;
};

}  // namespace Engine
