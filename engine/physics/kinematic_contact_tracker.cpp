/*
 * Finds which kinematic and static fixtures overlap after a step and queues the overlaps that were
 * not there before. Update gathers the non-dynamic fixtures, sweeps them along x into _current,
 * then compares that list with _known, left by the update before. The comparison is a binary
 * search, so _known has to stay sorted. It also keeps plain fixture pointers between steps, so
 * Forget has to run before a fixture is destroyed.
 */
#include "engine/physics/kinematic_contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/game_object.h"

namespace Engine {

namespace {

// The pairs Box2D leaves out: neither side dynamic, at least one kinematic.
bool IsTracked(const b2Body& a, const b2Body& b) {
  if (&a == &b || a.GetType() == b2_dynamicBody || b.GetType() == b2_dynamicBody) return false;
  return a.GetType() == b2_kinematicBody || b.GetType() == b2_kinematicBody;
}

bool AnyHears(const GameObject& object) {
  const auto& components = object.Components();
  return std::any_of(components.begin(), components.end(),
                     [](const auto& component) { return component->HearsCollisions(); });
}

// Whether a contact of the fixture reaches a component that hears it: one on the
// collider's object, or on the object of the rigidbody it is attached to.
bool IsHeard(b2Fixture& fixture) {
  const auto& collider = *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
  const GameObject& own = collider.GetGameObject();
  if (AnyHears(own)) return true;
  const Rigidbody2D* carrier = collider.GetAttachedRigidbody();
  // An object carrying both collider and rigidbody was already asked above and is not asked twice.
  return carrier != nullptr && &carrier->GetGameObject() != &own && AnyHears(carrier->GetGameObject());
}

bool ShapesOverlap(const b2Fixture& a, const b2Fixture& b) {
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

}  // namespace

std::size_t KinematicContactTracker::MovedAt(const b2Fixture* fixture) const {
  // Index 0 sorts no later than any entry of this fixture, so lower_bound lands on its entry if
  // there is one.
  const auto found = std::lower_bound(_moved.begin(), _moved.end(), std::make_pair(fixture, std::size_t{0}));
  return found != _moved.end() && found->first == fixture ? found->second : kStill;
}

bool KinematicContactTracker::CollectBounds(const b2World& world, const std::vector<b2Fixture*>& moved) {
  _bounds.clear();
  bool anyHeard = false;
  for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody) continue;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
      auto* own = const_cast<b2Fixture*>(fixture);
      const bool heard = IsHeard(*own);
      anyHeard = anyHeard || heard;
      _bounds.push_back({{}, own, kStill, heard});
    }
  }
  // With no listener _current stays empty, and ReportBegun then empties _known too.
  if (!anyHeard) return false;
  // Each fixture under its first place in the list.
  _moved.clear();
  for (std::size_t i = 0; i < moved.size(); ++i) _moved.emplace_back(moved[i], i);
  std::sort(_moved.begin(), _moved.end());
  // Sorting put equal fixtures side by side with the lowest index first, and unique keeps that
  // one: P, Q, P becomes (P,0), (P,2), (Q,1) when P has the lower address, then (P,0), (Q,1).
  _moved.erase(std::unique(_moved.begin(), _moved.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               _moved.end());
  for (Bounds& bounds : _bounds) bounds.MovedAt = MovedAt(bounds.Fixture);
  return true;
}

void KinematicContactTracker::Test(std::vector<std::size_t>& open, const Bounds& next) {
  for (std::size_t k = 0; k < open.size();) {
    const Bounds& other = _bounds[open[k]];
    // Fixtures arrive by rising left side, so a box ending at x 2 when the next starts at 3 cannot
    // meet a later one either. The last entry takes its place, and k stays put so that this entry
    // is tested too.
    if (other.Box.upperBound.x < next.Box.lowerBound.x) {
      open[k] = open.back();
      open.pop_back();
      continue;
    }
    ++k;
    // Cheapest test first: the exact shape test runs only for pairs whose boxes meet and whose
    // body types count.
    if (!b2TestOverlap(next.Box, other.Box) || !IsTracked(*next.Fixture->GetBody(), *other.Fixture->GetBody()) ||
        !ShapesOverlap(*next.Fixture, *other.Fixture))
      continue;
    // kStill is the largest value, so a fixture that moved comes before one that did not. If
    // neither moved, the pair is still recorded, as it is still under way.
    const bool nextFirst = next.MovedAt < other.MovedAt;
    const Bounds& first = nextFirst ? next : other;
    const Bounds& second = nextFirst ? other : next;
    _current.push_back({std::minmax(next.Fixture, other.Fixture), first.Fixture, second.Fixture, first.MovedAt});
  }
}

void KinematicContactTracker::FindOverlaps() {
  for (Bounds& bounds : _bounds) {
    // Computed from the shape, since a parked body has no broad-phase bounds to read.
    bounds.Fixture->GetShape()->ComputeAABB(&bounds.Box, bounds.Fixture->GetBody()->GetTransform(), 0);
  }
  std::sort(_bounds.begin(), _bounds.end(),
            [](const Bounds& a, const Bounds& b) { return a.Box.lowerBound.x < b.Box.lowerBound.x; });
  // Sweep along x: the open lists hold what may still reach the current fixture's left
  // side. An unheard fixture is tested against heard ones alone.
  _openHeard.clear();
  _openUnheard.clear();
  for (std::size_t i = 0; i < _bounds.size(); ++i) {
    const Bounds& next = _bounds[i];
    // The fixture joins an open list only after its tests, so it never meets itself and each pair
    // is tested once.
    Test(_openHeard, next);
    if (next.Heard) Test(_openUnheard, next);
    (next.Heard ? _openHeard : _openUnheard).push_back(i);
  }
}

void KinematicContactTracker::Update(const b2World& world, const std::vector<b2Fixture*>& moved, ContactQueue& queue) {
  const bool anyMoved = std::any_of(moved.begin(), moved.end(),
                                    [](const b2Fixture* fixture) { return fixture->GetBody()->GetType() != b2_dynamicBody; });
  // _known is kept as it is, so overlaps under way are not reported again later.
  if (!anyMoved) return;
  _current.clear();
  if (CollectBounds(world, moved)) FindOverlaps();
  ReportBegun(queue);
}

void KinematicContactTracker::ReportBegun(ContactQueue& queue) {
  const auto byKey = [](const Found& a, const Found& b) { return a.Key < b.Key; };
  std::sort(_current.begin(), _current.end(), byKey);
  _begun.clear();
  for (const Found& found : _current) {
    if (!std::binary_search(_known.begin(), _known.end(), found.Key)) _begun.push_back(found);
  }
  // Queued in the order things moved; addresses settle the order when one fixture began several
  // overlaps.
  std::sort(_begun.begin(), _begun.end(), [](const Found& a, const Found& b) {
    return std::tie(a.MovedAt, a.First, a.Second) < std::tie(b.MovedAt, b.First, b.Second);
  });
  for (const Found& found : _begun) queue.Add(*found.First, *found.Second);
  // An overlap that ended drops out here, so it is reported again if it comes back.
  _known.clear();
  for (const Found& found : _current) _known.push_back(found.Key);
}

void KinematicContactTracker::Forget(const b2Fixture& fixture) {
  // erase_if keeps the order of what remains, so _known is still sorted for the next search.
  std::erase_if(_known, [&](const Pair& pair) { return pair.first == &fixture || pair.second == &fixture; });
}

}  // namespace Engine
