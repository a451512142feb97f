/*
 * Runs a physics step from the components' transforms through to their collision callbacks.
 * FixedStep moves bodies to changed transforms, wakes sleeping ones, steps Box2D, looks for
 * kinematic overlaps, lets rigidbodies write back their poses and dispatches contacts last; each
 * stage reads what earlier ones left. _dynamicBounds is gathered between moving the dynamic bodies
 * and the others, and serves both the nearness test and the waking. Rigidbodies and colliders are
 * listed as plain pointers, so they have to be removed before they die; the destructor releases
 * those still listed.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <string>

#include "engine/console/console.h"
#include "engine/core/type_name.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/kinematic_contact_tracker.h"
#include "engine/scene/component_steps.h"

namespace Engine {

namespace {

// Live worlds, newest last: the newest is the current one.
std::vector<Physics2D*>& Worlds() {
  // Built on first use, so it exists whenever a world is constructed. It does not own the worlds.
  static std::vector<Physics2D*> worlds;
  return worlds;
}

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
const b2Vec2 kDefaultGravity(0.0f, -9.81f);

// Fills the gap with the last item instead of shifting the rest: removing B from A, B, C, D leaves
// A, D, C. An item not in the list changes nothing, and callers may not rely on the order.
template <class T>
void EraseUnordered(std::vector<T*>& items, T* item) {
  const auto found = std::find(items.begin(), items.end(), item);
  if (found == items.end()) return;
  *found = items.back();
  items.pop_back();
}

}  // namespace

// Complete before the constructor, where clang instantiates the list's destructor.
struct Physics2D::DynamicBounds {
  b2AABB Box;
  b2Body* Body;
};

Physics2D::Physics2D()
    : _contacts(std::make_unique<ContactQueue>()),
      _kinematicContacts(std::make_unique<KinematicContactTracker>()),
      _world(std::make_unique<b2World>(kDefaultGravity)) {
  _world->SetContactListener(_contacts.get());
  // Sweeps cost a time-of-impact search per contact; only continuous bodies turn them on.
  _world->SetContinuousPhysics(false);
  Worlds().push_back(this);
}

// Components can outlive the world, so they drop their pointers into it before the members are
// destroyed. The world is erased by value, not popped, because worlds may end in any order; the
// newest one left becomes current.
Physics2D::~Physics2D() {
  for (Rigidbody2D* rigidbody : _rigidbodies) rigidbody->Release();
  for (Collider2D* collider : _colliders) collider->Release();
  std::erase(Worlds(), this);
}

Physics2D& Physics2D::Install(IModuleHost& host) {
  auto physics = std::make_shared<Physics2D>();
  host.AddModule(physics);
  // The local shared pointer ends here, so the reference holds only as long as the host keeps the
  // module.
  return *physics;
}

Physics2D* Physics2D::Current() { return Worlds().empty() ? nullptr : Worlds().back(); }

Physics2D* Physics2D::ForComponent(const Component& component) {
  Physics2D* current = Current();
  if (current == nullptr) {
    Console::LogWarning(ClassName(component) + " on '" + component.GetName() +
                        "' stays out of physics: no Physics2D is installed");
  }
  return current;
}

Vector2 Physics2D::GetGravity() const { return ToVector2(_world->GetGravity()); }

void Physics2D::SetGravity(const Vector2& gravity) {
  _world->SetGravity(ToB2(gravity));
  // Sleeping bodies would not notice the change.
  for (b2Body* body = _world->GetBodyList(); body != nullptr; body = body->GetNext()) body->SetAwake(true);
}

std::size_t Physics2D::GetBodyCount() const { return static_cast<std::size_t>(_world->GetBodyCount()); }

b2Body* Physics2D::CreateBody(const b2BodyDef& definition) { return _world->CreateBody(&definition); }

b2Body* Physics2D::CreateStaticBody(const BodyPose& pose) {
  // A b2BodyDef describes a static body unless its type is set.
  b2BodyDef definition;
  definition.position = pose.Position;
  definition.angle = pose.Angle;
  return CreateBody(definition);
}

void Physics2D::DestroyBody(b2Body& body) { _world->DestroyBody(&body); }

void Physics2D::DestroyFixture(b2Fixture& fixture) {
  // Must come first: the tracker knows fixtures by address, and a new fixture could be given the
  // same one and pass for an overlap already reported.
  _kinematicContacts->Forget(fixture);
  fixture.GetBody()->DestroyFixture(&fixture);
}

// For a fixture that stays while its body changes type: its overlaps then count as new.
void Physics2D::ForgetOverlaps(const b2Fixture& fixture) { _kinematicContacts->Forget(fixture); }

void Physics2D::Add(Rigidbody2D& rigidbody) { _rigidbodies.push_back(&rigidbody); }

void Physics2D::Remove(Rigidbody2D& rigidbody) { EraseUnordered(_rigidbodies, &rigidbody); }

void Physics2D::Add(Collider2D& collider) { _colliders.push_back(&collider); }

void Physics2D::Remove(Collider2D& collider) { EraseUnordered(_colliders, &collider); }

// Held as a Ref because the collider may be destroyed before the step reads the list. Marking it
// twice does no harm, as the tracker keeps a fixture's first place.
void Physics2D::MarkMoved(Collider2D& collider) { _moved.emplace_back(&collider); }

void Physics2D::MarkGlided(Rigidbody2D& rigidbody) { _glided.push_back(&rigidbody); }

// Reads _dynamicBounds as gathered this step, so it gives a current answer only after
// CollectDynamicBounds.
bool Physics2D::HasDynamicBodyNear(const b2Body& body, const BodyPose& target) const {
  if (_dynamicBounds.empty()) return false;
  b2Transform to;
  to.Set(target.Position, target.Angle);
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
    // Worked out from the shape: a parked body has no broad-phase bounds. Grown by Box2D's
    // own margin, so that whatever Box2D could pair the body with counts as near.
    b2AABB from;
    b2AABB swept;
    fixture->GetShape()->ComputeAABB(&from, body.GetTransform(), 0);
    fixture->GetShape()->ComputeAABB(&swept, to, 0);
    // One box around start and end: a fixture spanning x 0 to 1 that goes 3 to the right covers 0
    // to 4.
    swept.Combine(from);
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    swept.lowerBound -= margin;
    swept.upperBound += margin;
    for (const DynamicBounds& bounds : _dynamicBounds) {
      // The list is sorted by left side, so every later box starts beyond the sweep as well.
      if (bounds.Box.lowerBound.x > swept.upperBound.x) break;
      if (b2TestOverlap(bounds.Box, swept)) return true;
    }
  }
  return false;
}

void Physics2D::CollectDynamicBounds(float seconds) {
  _dynamicBounds.clear();
  for (const Rigidbody2D* rigidbody : _rigidbodies) {
    b2Body& body = *rigidbody->_body;
    if (body.GetType() != b2_dynamicBody) continue;
    // Where it can get to in the step at its present velocity, too: a body passing
    // beyond its broad-phase bounds within the step still finds what it meets there.
    const b2Vec2 step = seconds * body.GetLinearVelocity();
    const bool moves = body.IsAwake() && step.LengthSquared() > 0.0f;
    b2Transform ahead = body.GetTransform();
    ahead.p += step;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
      // A dynamic body is never parked: Park is reached for kinematic ones alone and SetBodyType
      // unparks before the type changes. So its fixtures have broad-phase bounds to read.
      b2AABB reach = fixture->GetAABB(0);
      if (moves) {
        b2AABB there;
        // At 30 units a second and a step of 0.02 seconds, the box is also taken 0.6 units ahead,
        // and the reach covers both places.
        fixture->GetShape()->ComputeAABB(&there, ahead, 0);
        reach.Combine(there);
      }
      _dynamicBounds.push_back({reach, &body});
    }
  }
  std::sort(_dynamicBounds.begin(), _dynamicBounds.end(),
            [](const DynamicBounds& a, const DynamicBounds& b) { return a.Box.lowerBound.x < b.Box.lowerBound.x; });
}

void Physics2D::FixedStep(float seconds) {
  // FollowTransform divides by the step length, so zero must not get past here.
  if (seconds <= 0.0f) return;
  FollowTransforms(seconds);
  WakeAroundMoved();
  // Decided anew each step, so enabling, disabling or changing one continuous body takes effect
  // without any bookkeeping.
  _world->SetContinuousPhysics(std::any_of(_rigidbodies.begin(), _rigidbodies.end(),
                                           [](const Rigidbody2D* rigidbody) { return rigidbody->_body->IsBullet(); }));
  _world->Step(seconds, kVelocityIterations, kPositionIterations);
  // Has to run before AfterStep, which clears the glide flags and restores the velocities that
  // tell which kinematic bodies moved and how fast.
  _kinematicContacts->Update(*_world, MovedNonDynamicFixtures(), *_contacts);
  _moved.clear();
  _glided.clear();
  for (Rigidbody2D* rigidbody : _rigidbodies) rigidbody->AfterStep();
  // Last, because components may add or remove bodies here: no loop over the lists is open, and
  // they see the poses and velocities the step ended with.
  DispatchContacts();
}

void Physics2D::FollowTransforms(float seconds) {
  // Bodies first: a collider's place on its body is read from both transforms. Dynamic
  // ones before kinematic ones, which look for what they could push where those are now.
  const auto isDynamic = [](const Rigidbody2D* rigidbody) { return rigidbody->_body->GetType() == b2_dynamicBody; };
  for (Rigidbody2D* rigidbody : _rigidbodies) {
    if (isDynamic(rigidbody)) rigidbody->FollowTransform(seconds);
  }
  CollectDynamicBounds(seconds);
  for (Rigidbody2D* rigidbody : _rigidbodies) {
    if (!isDynamic(rigidbody)) rigidbody->FollowTransform(seconds);
  }
  for (Collider2D* collider : _colliders) collider->FollowTransform();
  // Cleared only after everything has followed, since a rigidbody and its colliders can share a
  // transform and each has to see the flag.
  for (Rigidbody2D* rigidbody : _rigidbodies) rigidbody->GetTransform().SetHasChanged(false);
  for (Collider2D* collider : _colliders) collider->GetTransform().SetHasChanged(false);
}

// Only dynamic bodies sleep: the moved colliders are tested against their bounds alone,
// not against everything the world's tree holds near them.
void Physics2D::WakeAroundMoved() {
  if (_dynamicBounds.empty()) return;
  for (const Ref<Collider2D>& moved : _moved) {
    const Collider2D* collider = moved.Get();
    // The collider may have been destroyed or lost its fixture since it was marked.
    if (collider == nullptr || collider->_fixture == nullptr) continue;
    const b2Fixture& fixture = *collider->_fixture;
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    for (const DynamicBounds& dynamic : _dynamicBounds) {
      if (dynamic.Box.lowerBound.x > bounds.upperBound.x) break;
      if (b2TestOverlap(dynamic.Box, bounds)) dynamic.Body->SetAwake(true);
    }
  }
}

// The order matters: the tracker reports new overlaps by a fixture's first place here, marked
// colliders before moving bodies. Fixtures of dynamic bodies can be among the marked ones; the
// tracker passes over them.
std::vector<b2Fixture*> Physics2D::MovedNonDynamicFixtures() const {
  std::vector<b2Fixture*> fixtures;
  for (const Ref<Collider2D>& moved : _moved) {
    if (const Collider2D* collider = moved.Get(); collider != nullptr && collider->_fixture != nullptr) {
      fixtures.push_back(collider->_fixture);
    }
  }
  for (const Rigidbody2D* rigidbody : _rigidbodies) {
    const b2Body& body = *rigidbody->_body;
    // A driven body still has its drive velocity at this point, while a glided one may have none
    // and is known by its flag.
    const bool moving =
        rigidbody->_glided || body.GetLinearVelocity().LengthSquared() > 0.0f || body.GetAngularVelocity() != 0.0f;
    if (body.GetType() != b2_kinematicBody || !moving) continue;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
      fixtures.push_back(const_cast<b2Fixture*>(fixture));
    }
  }
  return fixtures;
}

void Physics2D::DispatchContacts() {
  // Take empties the queue first, so a contact queued while components run waits for the next
  // dispatch.
  for (const PendingContact& contact : _contacts->Take()) {
    Collider2D* a = contact.A.Get();
    Collider2D* b = contact.B.Get();
    if (a == nullptr || b == nullptr) continue;
    // Each side gets the other's velocity relative to its own: with A at (3, 0) and B at (-1, 0),
    // A is told (-4, 0) and B (4, 0).
    const Collision2D forA{&b->GetGameObject(), b, b->GetAttachedRigidbody(), contact.Point,
                           contact.VelocityB - contact.VelocityA};
    const Collision2D forB{&a->GetGameObject(), a, a->GetAttachedRigidbody(), contact.Point,
                           contact.VelocityA - contact.VelocityB};
    Notify(contact.A, forA);
    // B is looked up again through its Ref, since A's components may have destroyed it.
    Notify(contact.B, forB);
  }
}

void Physics2D::Notify(const Ref<Collider2D>& receiver, const Collision2D& collision) {
  const Collider2D* collider = receiver.Get();
  if (collider == nullptr) return;
  // Both objects are noted before any component runs, because the first round may destroy the
  // collider or its rigidbody.
  const Ref<GameObject> own = &collider->GetGameObject();
  const Rigidbody2D* rigidbody = collider->GetAttachedRigidbody();
  const Ref<GameObject> carrier = rigidbody ? &rigidbody->GetGameObject() : nullptr;
  NotifyObject(own, collision);
  if (carrier != own) NotifyObject(carrier, collision);
}

void Physics2D::NotifyObject(const Ref<GameObject>& target, const Collision2D& collision) {
  // Index loop with checks: a component may add components or destroy either object.
  for (std::size_t i = 0;; ++i) {
    GameObject* object = target.Get();
    // The size is read again on every pass, so components appended by a handler are told as well.
    if (object == nullptr || !collision.Other || i >= object->Components().size()) return;
    ComponentSteps::OnCollisionEnter2D(*object->Components()[i], collision);
  }
}

}  // namespace Engine
