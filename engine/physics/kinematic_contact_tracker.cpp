#include "engine/physics/kinematic_contact_tracker.h"

#include <algorithm>
#include <iterator>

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
  return carrier != nullptr && &carrier->GetGameObject() != &own && AnyHears(carrier->GetGameObject());
}

bool ShapesOverlap(const b2Fixture& a, const b2Fixture& b) {
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

void InsertSorted(std::vector<const b2Fixture*>& items, const b2Fixture* item) {
  items.insert(std::lower_bound(items.begin(), items.end(), item), item);
}

}  // namespace

std::size_t KinematicContactTracker::PlaceOf(const b2Fixture* fixture) const {
  const auto found = std::lower_bound(_moved.begin(), _moved.end(), fixture);
  return found != _moved.end() && *found == fixture ? static_cast<std::size_t>(found - _moved.begin()) : kStill;
}

void KinematicContactTracker::FindOverlaps(const b2World& world) {
  _bounds.clear();
  for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody) continue;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
      auto* own = const_cast<b2Fixture*>(fixture);
      Bounds bounds{{}, own, PlaceOf(fixture), IsHeard(*own)};
      fixture->GetShape()->ComputeAABB(&bounds.Box, body->GetTransform(), 0);
      _bounds.push_back(bounds);
    }
  }
  std::sort(_bounds.begin(), _bounds.end(),
            [](const Bounds& a, const Bounds& b) { return a.Box.lowerBound.x < b.Box.lowerBound.x; });
  // Sweep along x: `_open` holds what may still reach the current fixture's left side.
  _found.resize(_moved.size());
  for (Partners& partners : _found) partners.clear();
  _open.clear();
  for (std::size_t i = 0; i < _bounds.size(); ++i) {
    const Bounds& next = _bounds[i];
    for (std::size_t k = 0; k < _open.size();) {
      const Bounds& other = _bounds[_open[k]];
      if (other.Box.upperBound.x < next.Box.lowerBound.x) {
        _open[k] = _open.back();
        _open.pop_back();
        continue;
      }
      ++k;
      if ((next.Moved == kStill && other.Moved == kStill) || (!next.Heard && !other.Heard)) continue;
      if (!b2TestOverlap(next.Box, other.Box) || !IsTracked(*next.Fixture->GetBody(), *other.Fixture->GetBody()))
        continue;
      if (!ShapesOverlap(*next.Fixture, *other.Fixture)) continue;
      if (next.Moved != kStill) _found[next.Moved].push_back(other.Fixture);
      if (other.Moved != kStill) _found[other.Moved].push_back(next.Fixture);
    }
    _open.push_back(i);
  }
  for (Partners& partners : _found) std::sort(partners.begin(), partners.end());
}

void KinematicContactTracker::Update(const b2World& world, const std::vector<b2Fixture*>& moved, ContactQueue& queue) {
  _moved.clear();
  for (const b2Fixture* fixture : moved) {
    if (fixture->GetBody()->GetType() != b2_dynamicBody) _moved.push_back(fixture);
  }
  if (_moved.empty()) return;
  std::sort(_moved.begin(), _moved.end());
  _moved.erase(std::unique(_moved.begin(), _moved.end()), _moved.end());
  FindOverlaps(world);
  // In the order given, so contacts are reported in the order things moved.
  for (b2Fixture* fixture : moved) {
    if (fixture->GetBody()->GetType() != b2_dynamicBody) UpdateFixture(*fixture, queue);
  }
}

void KinematicContactTracker::UpdateFixture(b2Fixture& fixture, ContactQueue& queue) {
  const Partners& current = _found[PlaceOf(&fixture)];
  const auto known = _overlaps.find(&fixture);
  if (known == _overlaps.end() && current.empty()) return;
  Partners& partners = known != _overlaps.end() ? known->second : _overlaps[&fixture];
  // Overlaps that ended.
  _ended.clear();
  std::set_difference(partners.begin(), partners.end(), current.begin(), current.end(), std::back_inserter(_ended));
  for (const b2Fixture* partner : _ended) Unlink(*partner, fixture);
  // Overlaps that began.
  for (const b2Fixture* other : current) {
    if (std::binary_search(partners.begin(), partners.end(), other)) continue;
    InsertSorted(_overlaps[other], &fixture);
    queue.Add(fixture, *const_cast<b2Fixture*>(other));
  }
  if (current.empty()) {
    _overlaps.erase(&fixture);
  } else {
    partners.assign(current.begin(), current.end());
  }
}

void KinematicContactTracker::Unlink(const b2Fixture& fixture, const b2Fixture& partner) {
  const auto found = _overlaps.find(&fixture);
  if (found == _overlaps.end()) return;
  Partners& partners = found->second;
  const auto at = std::lower_bound(partners.begin(), partners.end(), &partner);
  if (at != partners.end() && *at == &partner) partners.erase(at);
  if (partners.empty()) _overlaps.erase(found);
}

void KinematicContactTracker::Forget(const b2Fixture& fixture) {
  const auto found = _overlaps.find(&fixture);
  if (found == _overlaps.end()) return;
  const Partners partners = std::move(found->second);
  _overlaps.erase(found);
  for (const b2Fixture* partner : partners) Unlink(*partner, fixture);
}

}  // namespace Engine
