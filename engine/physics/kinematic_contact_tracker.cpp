#include "engine/physics/kinematic_contact_tracker.h"

#include <algorithm>
#include <limits>

#include "engine/physics/contact_queue.h"

namespace Engine {

namespace {

// The pairs Box2D leaves out: neither side dynamic, at least one kinematic.
bool IsTracked(const b2Body& a, const b2Body& b) {
  if (&a == &b || a.GetType() == b2_dynamicBody || b.GetType() == b2_dynamicBody) return false;
  return a.GetType() == b2_kinematicBody || b.GetType() == b2_kinematicBody;
}

class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(b2Fixture& fixture, std::vector<b2Fixture*>& found) : _fixture(fixture), _found(found) {}

  bool ReportFixture(b2Fixture* other) override {
    const b2Body& body = *_fixture.GetBody();
    const b2Body& otherBody = *other->GetBody();
    if (IsTracked(body, otherBody) &&
        b2TestOverlap(_fixture.GetShape(), 0, other->GetShape(), 0, body.GetTransform(), otherBody.GetTransform())) {
      _found.push_back(other);
    }
    return true;
  }

 private:
  b2Fixture& _fixture;
  std::vector<b2Fixture*>& _found;
};

const b2Fixture* const kLowest = nullptr;
const b2Fixture* const kHighest = reinterpret_cast<const b2Fixture*>(std::numeric_limits<uintptr_t>::max());

}  // namespace

void KinematicContactTracker::FindOverlaps(const b2World& world, b2Fixture& fixture) {
  _found.clear();
  b2AABB bounds;
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  OverlapQuery query(fixture, _found);
  world.QueryAABB(&query, bounds);
  std::sort(_found.begin(), _found.end());
}

void KinematicContactTracker::Update(const b2World& world, const std::vector<b2Fixture*>& moved, ContactQueue& queue) {
  for (b2Fixture* fixture : moved) {
    if (fixture->GetBody()->GetType() == b2_dynamicBody) continue;
    FindOverlaps(world, *fixture);
    // Overlaps that ended.
    const auto first = _overlaps.lower_bound({fixture, kLowest});
    const auto last = _overlaps.upper_bound({fixture, kHighest});
    std::vector<Pair> ended;
    for (auto it = first; it != last; ++it) {
      if (!std::binary_search(_found.begin(), _found.end(), it->second)) ended.push_back(*it);
    }
    for (const Pair& pair : ended) {
      _overlaps.erase(pair);
      _overlaps.erase({pair.second, pair.first});
    }
    // Overlaps that began.
    for (b2Fixture* other : _found) {
      if (!_overlaps.insert({fixture, other}).second) continue;
      _overlaps.insert({other, fixture});
      queue.Add(*fixture, *other);
    }
  }
}

void KinematicContactTracker::Forget(const b2Fixture& fixture) {
  const auto first = _overlaps.lower_bound({&fixture, kLowest});
  const auto last = _overlaps.upper_bound({&fixture, kHighest});
  std::vector<const b2Fixture*> partners;
  for (auto it = first; it != last; ++it) partners.push_back(it->second);
  _overlaps.erase(first, last);
  for (const b2Fixture* partner : partners) _overlaps.erase({partner, &fixture});
}

}  // namespace Engine
