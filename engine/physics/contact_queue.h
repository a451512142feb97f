#pragma once

// The contacts that began during a physics step, held until the step is over: Box2D's
// world may not be changed from inside its callbacks, and the components hearing about
// a contact may change it. Each pair of colliders is queued once per step.

#include <box2d/box2d.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math_types.h"

namespace Engine {

class Collider2D;

struct PendingContact {
  Ref<Collider2D> A;
  Ref<Collider2D> B;
  Vector2 Point{0.0f};
  // Each side's velocity at the point when the contact began.
  Vector2 VelocityA{0.0f};
  Vector2 VelocityB{0.0f};
};

class ContactQueue final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  // A contact found outside Box2D's own (see KinematicContactTracker), at the middle of
  // the overlap.
  void Add(b2Fixture& a, b2Fixture& b);
  // Everything queued since the last call.
  std::vector<PendingContact> Take();

 private:
  void Add(b2Fixture& a, b2Fixture& b, const b2Vec2& point);
  static b2Vec2 VelocityAt(b2Fixture& fixture, const b2Vec2& point);

  std::vector<PendingContact> _pending;
  std::set<std::pair<const b2Fixture*, const b2Fixture*>> _queuedPairs;
};

}  // namespace Engine
