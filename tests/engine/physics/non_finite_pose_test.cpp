/*
 * Gives a transform a NaN or infinite position, rotation or scale and checks that physics reports
 * it and keeps it out of its world. The same poses are tried at two moments: on an object already
 * simulated, which must keep its last good body pose, and on an inactive one that is then enabled,
 * which must not enter. Each case supplies the mover's body and a function that spoils its
 * transform, and the captured error log shows the refusal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/scene/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::Each;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One way to make a pose unusable, applied to one kind of mover.
struct NonFiniteCase {
  const char* Name;
  // The mover's components besides its collider.
  const char* Components;
  // Called after the spawn, so the JSON itself holds only finite numbers.
  std::function<void(Transform&)> Spoil;
  friend void PrintTo(const NonFiniteCase& tested, std::ostream* out) { *out << tested.Name; }
};

class NonFinitePoseTest : public PhysicsFixture, public ::testing::WithParamInterface<NonFiniteCase> {
 protected:
  std::vector<std::string> Errors() { return Captured().Lines(LogChannel::Error); }

  static bool IsFinite(const Vector2& position) { return std::isfinite(position.x) && std::isfinite(position.y); }
};

// Box2D asserts on such a pose and ends the whole program: reaching the end is the test.
TEST_P(NonFinitePoseTest, ATransformMovedToItIsRefusedOnceAndTheBodyStaysWhereItWas) {
  // Gives a dynamic mover something to rest on, so that it is also in contact when its pose is
  // spoiled.
  Spawn(R"({"name": "Ground", "components": [{"$type": "BoxCollider2D", "Size": [20, 1]}]})");
  // The case's text comes before the collider in the array, so a Rigidbody2D in it brings its own
  // trailing comma.
  GameObject* mover = Spawn(std::string(R"({"name": "Mover", "transform": {"position": [0, 2, 0]}, "components": [)") +
                            GetParam().Components + R"({"$type": "CircleCollider2D", "Radius": 0.5}]})");
  App().Advance(0.5);
  // Starting from an empty log ties the later lines to the spoiled pose.
  ASSERT_THAT(Errors(), IsEmpty());

  GetParam().Spoil(mover->GetTransform());
  App().Advance(0.5);
  const auto refused = Errors();
  // Each() also accepts an empty list, so the refusal has to be shown to exist first.
  ASSERT_THAT(refused, Not(IsEmpty()));
  EXPECT_THAT(refused, Each(EndsWith("on 'Mover': its position, rotation or scale is not finite, and physics does "
                                     "not take it")));
  // One line for each of its body and its collider at most, however many steps it stays so.
  EXPECT_LE(refused.size(), 2u);
  // Movers with only a collider have no Rigidbody2D to ask. For the others the body's own pose is
  // checked, since the transform still holds the bad value.
  if (auto* rigidbody = mover->GetComponent<Rigidbody2D>()) {
    EXPECT_TRUE(IsFinite(rigidbody->GetPosition()));
    EXPECT_TRUE(std::isfinite(rigidbody->GetRotation()));
  }
}

TEST_P(NonFinitePoseTest, EnabledWithItTheObjectStaysOutOfTheWorld) {
  GameObject* mover = Spawn(std::string(R"({"name": "Mover", "active": false, "components": [)") +
                            GetParam().Components + R"({"$type": "CircleCollider2D"}]})");
  GetParam().Spoil(mover->GetTransform());
  // The object was spawned inactive, so it first tries to enter the world with the pose already
  // spoiled.
  mover->SetActive(true);
  App().Advance(0.5);
  EXPECT_FALSE(mover->GetComponent<CircleCollider2D>()->IsInWorld());
  // A body stands on the position and rotation alone; the scale shapes only the collider.
  const Transform& transform = mover->GetTransform();
  // The depth is left out because 2D physics does not use it. With an infinite scale this is still
  // true: the body enters and the collider does not.
  const bool placed = std::isfinite(AngleZ(transform.GetRotation())) && std::isfinite(transform.GetPosition().x) &&
                      std::isfinite(transform.GetPosition().y);
  if (auto* rigidbody = mover->GetComponent<Rigidbody2D>()) {
    EXPECT_EQ(rigidbody->IsInWorld(), placed);
  }
  EXPECT_THAT(Errors(), Not(IsEmpty()));
}

// Position, rotation and scale are each spoiled. Some cases leave one axis finite, so a check of a
// single coordinate would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Poses, NonFinitePoseTest,
    ::testing::Values(
        NonFiniteCase{"DynamicAtNaN", R"({"$type": "Rigidbody2D"},)",
                      [](Transform& transform) { transform.SetPosition({kNaN, 1, 0}); }},
        NonFiniteCase{"DynamicAtInfinity", R"({"$type": "Rigidbody2D"},)",
                      [](Transform& transform) { transform.SetPosition({1, kInfinity, 0}); }},
        NonFiniteCase{"DynamicTurnedByNaN", R"({"$type": "Rigidbody2D"},)",
                      [](Transform& transform) { transform.SetRotation(RotationZ(kNaN)); }},
        NonFiniteCase{"DynamicScaledToInfinity", R"({"$type": "Rigidbody2D"},)",
                      [](Transform& transform) { transform.SetLocalScale({kInfinity, kInfinity, 1}); }},
        NonFiniteCase{"KinematicAtNaN", R"({"$type": "Rigidbody2D", "BodyType": "Kinematic"},)",
                      [](Transform& transform) { transform.SetPosition({kNaN, kNaN, 0}); }},
        NonFiniteCase{"ColliderOnlyAtInfinity", "",
                      [](Transform& transform) { transform.SetPosition({-kInfinity, 0, 0}); }},
        NonFiniteCase{"ColliderOnlyScaledByNaN", "",
                      [](Transform& transform) { transform.SetLocalScale({1, kNaN, 1}); }}),
    CaseName());

}  // namespace
}  // namespace Engine::Testing
