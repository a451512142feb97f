#pragma once

// Box2D lets no two non-dynamic bodies touch. This follows the overlaps of kinematic
// bodies with kinematic and static ones (static with static stays silent, as in Box2D)
// and reports each overlap's start to the contact queue, like a Box2D begin-contact.
// Only fixtures that moved, grew or appeared in a step can start or end an overlap,
// so only pairs with such a fixture are tested: one sweep over the non-dynamic
// fixtures sorted along x finds them all. A pair of which no component on either side
// hears collisions is left alone: a crowd of walkers never tests itself.

#include <box2d/box2d.h>

#include <cstddef>
#include <unordered_map>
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
  // Sorted by address.
  using Partners = std::vector<const b2Fixture*>;
  struct Bounds {
    b2AABB Box;
    b2Fixture* Fixture;
    // Its place in _moved, or kStill.
    std::size_t Moved;
    // A component hears its contacts.
    bool Heard;
  };
  static constexpr std::size_t kStill = ~std::size_t{0};

  // Every overlap now under way that involves a moved fixture, under the moved one.
  void FindOverlaps(const b2World& world);
  std::size_t PlaceOf(const b2Fixture* fixture) const;
  void UpdateFixture(b2Fixture& fixture, ContactQueue& queue);
  void Unlink(const b2Fixture& fixture, const b2Fixture& partner);

  // Every overlap, under both of its fixtures.
  std::unordered_map<const b2Fixture*, Partners> _overlaps;
  // Scratch of one update, kept for its capacity.
  std::vector<const b2Fixture*> _moved;
  std::vector<Bounds> _bounds;
  std::vector<std::size_t> _open;
  // The overlaps found for each moved fixture, by its place in _moved.
  std::vector<Partners> _found;
  Partners _ended;
};

}  // namespace Engine
