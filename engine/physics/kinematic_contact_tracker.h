#pragma once

// Box2D lets no two non-dynamic bodies touch. This follows the overlaps of kinematic
// bodies with kinematic and static ones (static with static stays silent, as in Box2D)
// and reports each overlap's start to the contact queue, like a Box2D begin-contact.
// Only a pair that a component on either side hears is followed: a crowd of walkers
// that no one hears is never tested against itself, and costs a look at each walker's
// components. In a step in which a non-dynamic fixture moved, grew or appeared, one
// sweep along x tests every heard non-dynamic fixture against its neighbours; the
// overlaps found replace the ones known, and those that are new are reported in the
// order things moved.

#include <box2d/box2d.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

class ContactQueue;

class KinematicContactTracker {
 public:
  // Re-tests the heard fixtures after a step in which `moved` moved.
  void Update(const b2World& world, const std::vector<b2Fixture*>& moved, ContactQueue& queue);
  // Drops the overlaps of a fixture that is about to go or to change its body type.
  void Forget(const b2Fixture& fixture);

 private:
  // Two fixtures, the lower address first.
  using Pair = std::pair<b2Fixture*, b2Fixture*>;
  struct Found {
    Pair Key;
    // As reported: the side that moved first (or alone) first.
    b2Fixture* First;
    b2Fixture* Second;
    std::size_t MovedAt;
  };
  struct Bounds {
    b2AABB Box;
    b2Fixture* Fixture;
    // Its first place in the moved list, or kStill.
    std::size_t MovedAt;
    // A component hears its contacts.
    bool Heard;
  };
  static constexpr std::size_t kStill = ~std::size_t{0};

  // Every non-dynamic fixture, and where it moved when one is heard; false when none is.
  bool CollectBounds(const b2World& world, const std::vector<b2Fixture*>& moved);
  std::size_t MovedAt(const b2Fixture* fixture) const;
  // Every overlap now under way with a heard side, into _current.
  void FindOverlaps();
  void Test(std::vector<std::size_t>& open, const Bounds& next);
  // Reports the overlaps in _current that _known lacks, then makes _current the known.
  void ReportBegun(ContactQueue& queue);

  // The overlaps under way, each pair once, sorted.
  std::vector<Pair> _known;
  // Scratch of one update, kept for its capacity.
  std::vector<std::pair<const b2Fixture*, std::size_t>> _moved;
  std::vector<Bounds> _bounds;
  std::vector<std::size_t> _openHeard;
  std::vector<std::size_t> _openUnheard;
  std::vector<Found> _current;
  std::vector<Found> _begun;
};

}  // namespace Engine
