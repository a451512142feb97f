#pragma once

// Box2D lets no two non-dynamic bodies touch. This follows the overlaps of kinematic
// bodies with kinematic and static ones (static with static stays silent, as in Box2D)
// and reports each overlap's start to the contact queue, like a Box2D begin-contact.
// Only fixtures that moved, grew or appeared in a step can start or end an overlap,
// so only those are tested.

#include <box2d/box2d.h>

#include <set>
#include <utility>
#include <vector>

namespace Engine {

class ContactQueue;

class KinematicContactTracker {
 public:
  // Re-tests `moved` against their neighbours after a step.
  void Update(const b2World& world, const std::vector<b2Fixture*>& moved, ContactQueue& queue);
  // Drops the overlaps of a fixture that is about to go or to change its body type.
  void Forget(const b2Fixture& fixture);

 private:
  using Pair = std::pair<const b2Fixture*, const b2Fixture*>;

  void FindOverlaps(const b2World& world, b2Fixture& fixture);

  // Every overlap in both orders, so a fixture's partners are one range.
  std::set<Pair> _overlaps;
  std::vector<b2Fixture*> _found;
};

}  // namespace Engine
