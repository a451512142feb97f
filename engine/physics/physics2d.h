#pragma once

// The 2D physics world, an engine module: one Box2D step (8 velocity and 3 position
// iterations) per fixed step. Whoever starts the application installs it:
//
//   Engine::Physics2D::Install(app);
//   Engine::Physics2D::Current()->SetGravity({0.0f, -20.0f});   // default (0, -9.81)
//
// Rigidbody2D and collider components enter the world when enabled and leave it when
// disabled or destroyed. Each step:
//   1. bodies whose transform was moved by code (Transform::HasChanged) follow it; a
//      kinematic body gets the velocity that carries it there within the step, so a
//      character walked by its transform pushes and touches dynamic bodies (a move too
//      long for one step teleports it); with no dynamic body near it is simply placed
//      there and, without a velocity of its own, taken out of Box2D's step until one
//      comes near (see Rigidbody2D), so a walking crowd costs Box2D nothing; contacts
//      still report the drive's velocity. The flags are cleared.
//   2. Box2D steps. It sweeps motion against time of impact only while a body with
//      continuous collision detection is in the world (see Rigidbody2D); resting
//      bodies sleep until something moves into them.
//   3. moving bodies write their pose back to their transforms (x and y, keeping z;
//      the turn about z), which leaves the transforms unflagged.
//   4. every contact that began in the step is dispatched: OnCollisionEnter2D runs on
//      every component of both objects, enabled or not (and of an attached rigidbody's
//      object, when that is another one). Triggers report the start of an overlap the
//      same way. A pair of colliders is reported once per step.
// Box2D never lets two non-dynamic bodies touch; this world follows the overlaps of
// kinematic bodies with kinematic and static ones itself and reports them alike, so an
// explosion on a static or kinematic body hits every kinematic character it overlaps
// in the same step. Two static colliders never report each other.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/engine_module.h"
#include "engine/core/ref.h"
#include "engine/math/math_types.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2AABB;
struct b2BodyDef;

namespace Engine {

class Component;
class GameObject;
class Collider2D;
class Rigidbody2D;
class ContactQueue;
class KinematicContactTracker;
struct BodyPose;
struct Collision2D;

class Physics2D final : public IEngineModule {
 public:
  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Adds a new world to the host's modules; it becomes the current one.
  static Physics2D& Install(IModuleHost& host);
  // The world components join: the newest one alive; nullptr when there is none.
  static Physics2D* Current();

  Vector2 GetGravity() const;
  void SetGravity(const Vector2& gravity);
  // Bodies in the world: one per rigidbody in it and per static collider.
  std::size_t GetBodyCount() const;

  void FixedStep(float seconds) override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // The current world for a component entering it, or nullptr after a warning.
  static Physics2D* ForComponent(const Component& component);

  b2Body* CreateBody(const b2BodyDef& definition);
  b2Body* CreateStaticBody(const BodyPose& pose);
  void DestroyBody(b2Body& body);
  void DestroyFixture(b2Fixture& fixture);
  void ForgetOverlaps(const b2Fixture& fixture);
  void Add(Rigidbody2D& rigidbody);
  void Remove(Rigidbody2D& rigidbody);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  // The collider moved, grew or appeared outside the solver: it wakes what it now
  // overlaps and is tested for kinematic overlaps after the next step.
  void MarkMoved(Collider2D& collider);
  // The kinematic body was placed at its transform this step: its colliders are tested
  // for kinematic overlaps after it.
  void MarkGlided(Rigidbody2D& rigidbody);
  // Whether a dynamic body's bounds meet what `body` sweeps on its way to `target`, or
  // come within Box2D's broad-phase margin of it.
  bool HasDynamicBodyNear(const b2Body& body, const BodyPose& target) const;
  void CollectDynamicBounds(float seconds);

  void FollowTransforms(float seconds);
  void WakeAroundMoved();
  std::vector<b2Fixture*> MovedNonDynamicFixtures() const;
  void DispatchContacts();
  static void Notify(const Ref<Collider2D>& receiver, const Collision2D& collision);
  static void NotifyObject(const Ref<GameObject>& target, const Collision2D& collision);

  std::unique_ptr<ContactQueue> _contacts;
  std::unique_ptr<KinematicContactTracker> _kinematicContacts;
  // Declared after the listener it calls, so it goes first.
  std::unique_ptr<b2World> _world;
  std::vector<Rigidbody2D*> _rigidbodies;
  std::vector<Collider2D*> _colliders;
  std::vector<Ref<Collider2D>> _moved;
  // Cleared after each step, before any component can run: plain pointers are safe.
  std::vector<Rigidbody2D*> _glided;
  // The enlarged bounds Box2D keeps of every dynamic fixture, with where its velocity
  // carries it in the step, and its body; sorted by their left side.
  struct DynamicBounds;
  std::vector<DynamicBounds> _dynamicBounds;
};

}  // namespace Engine
