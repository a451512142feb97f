/*
 * Collects contacts as Box2D reports them and hands them over as one batch through Take.
 * BeginContact works out a contact point, and Add stores it with both colliders and their
 * velocities at that moment, dropping pairs already queued.
 */
#include "engine/physics/contact_queue.h"

#include <algorithm>

#include "engine/physics/body_pose.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {

namespace {

// Relies on Attach having stored the collider in the fixture's user data.
Collider2D& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

b2AABB TightBounds(const b2Fixture& fixture) {
  b2AABB bounds;
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  return bounds;
}

// The middle of where the two shapes' bounds overlap: a fair point for shapes that
// overlap without a manifold (triggers).
b2Vec2 OverlapCenter(const b2Fixture& a, const b2Fixture& b) {
  const b2AABB first = TightBounds(a);
  const b2AABB second = TightBounds(b);
  const b2Vec2 lower = b2Max(first.lowerBound, second.lowerBound);
  const b2Vec2 upper = b2Min(first.upperBound, second.upperBound);
  // Bounds spanning x 0 to 4 and 3 to 6 overlap from 3 to 4, giving 3.5.
  return 0.5f * (lower + upper);
}

}  // namespace

// How the fixture's body moved through the point in this step.
b2Vec2 ContactQueue::VelocityAt(b2Fixture& fixture, const b2Vec2& point) {
  const Rigidbody2D* rigidbody = ColliderOf(fixture).GetAttachedRigidbody();
  return rigidbody ? rigidbody->StepVelocityAt(point) : fixture.GetBody()->GetLinearVelocityFromWorldPoint(point);
}

void ContactQueue::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  const int pointCount = contact->GetManifold()->pointCount;
  if (pointCount == 0) {
    Add(a, b);
    return;
  }
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  b2Vec2 point(0.0f, 0.0f);
  for (int i = 0; i < pointCount; ++i) point += manifold.points[i];
  Add(a, b, (1.0f / static_cast<float>(pointCount)) * point);
}

void ContactQueue::Add(b2Fixture& a, b2Fixture& b) { Add(a, b, OverlapCenter(a, b)); }

void ContactQueue::Add(b2Fixture& a, b2Fixture& b, const b2Vec2& point) {
  // Ordering the two addresses makes (a, b) and (b, a) the same key, so a pair is queued once
  // until Take.
  if (!_queuedPairs.insert(std::minmax<const b2Fixture*>(&a, &b)).second) return;
  _pending.push_back({&ColliderOf(a), &ColliderOf(b), ToVector2(point), ToVector2(VelocityAt(a, point)),
                      ToVector2(VelocityAt(b, point))});
}

// Leaves the queue empty, so contacts added while the caller works through the batch go into the
// next one.
std::vector<PendingContact> ContactQueue::Take() {
  _queuedPairs.clear();
  return std::exchange(_pending, {});
}

}  // namespace Engine
