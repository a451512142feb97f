/*
 * Spawns whole objects from JSON text, runs them through a headless application and compares where
 * they end up with motion worked out by hand. A test builds its bodies, lets App().Advance take
 * the fixed steps, then reads positions from the transforms, velocities from the Rigidbody2D and
 * contacts from the CollisionRecorder. Many expected heights share one geometry: the ground's top
 * face lies at y = 0.5 and a default circle has radius 0.5, so a resting ball sits at y = 1. Where
 * exact distances matter, the recorder's step count serves as the clock.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine::Testing {
namespace {

// A box 20 wide and 1 high around the origin, so its top is at y = 0.5. It has no Rigidbody2D and
// stays put; its recorder tells who touched it.
constexpr const char* kGround = R"({"name": "Ground", "transform": {"position": [0, 0, 0]},
  "components": [{"$type": "BoxCollider2D", "Size": [20, 1]}, {"$type": "CollisionRecorder"}]})";

// Seconds per fixed step. The formulas below turn counted steps into time with it, so it has to
// match the step the application takes; 50 steps make one second.
constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

// Pushes its rigidbody with a constant force every step.
class Thruster : public Component {
 public:
  Vector2 Force{0.0f};
  ENGINE_FIELDS(Force)

 protected:
  // Box2D clears forces after a step, so a constant push has to be added again in each one. The
  // result of GetComponent is used unchecked: the object must carry a Rigidbody2D.
  void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce(Force); }
};
ENGINE_COMPONENT(Thruster)

using RigidbodyTest = PhysicsFixture;

struct MotionCase {
  const char* Name;
  // JSON placed straight after the "$type" value, so it is either empty or starts with a comma.
  const char* Fields;
  // What it should do: keep this velocity, feel this share of gravity, turn this fast.
  Vector2 Velocity;
  // Belongs to the expectation, not to the template: KinematicCruise leaves GravityScale at its
  // default and still expects 0 here, because gravity does not act on a kinematic body.
  float GravityScale;
  float DegreesPerSecond;
  friend void PrintTo(const MotionCase& tested, std::ostream* out) { *out << tested.Name; }
};

class RigidbodyMotionTest : public RigidbodyTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(RigidbodyMotionTest, TemplateFieldsSetTheStartingMotion) {
  const MotionCase& motion = GetParam();
  GameObject* body = Spawn(std::string(R"({"name": "Body", "components": [{"$type": "Rigidbody2D")") + motion.Fields +
                           R"(}, {"$type": "CircleCollider2D"}, {"$type": "CollisionRecorder"}]})");
  App().Advance(1.0);

  // Box2D's steps add gravity to the velocity before moving: a fall of g dt^2 n(n+1)/2.
  const int steps = Recorder(body).Steps();
  // The count comes from the recorder, so the expectation covers the steps the object really took.
  // The lower bound, against a nominal 50, keeps a run that hardly stepped from passing, since
  // zero steps would expect zero movement.
  ASSERT_GT(steps, 45);
  const float seconds = static_cast<float>(steps) * kStep;
  // For 50 steps at scale 1 this is 9.81 * 0.0004 * 1275 = 5.003, while the continuous g t^2 / 2
  // gives 4.905. The gap is far above the 1e-3 tolerance, so the sum over steps is needed.
  const float fall = motion.GravityScale * kGravity * kStep * kStep * static_cast<float>(steps * (steps + 1)) / 2.0f;
  const Vector2 expected = motion.Velocity * seconds - Vector2(0.0f, fall);
  EXPECT_NEAR(PositionOf(body).x, expected.x, 1e-3f);
  EXPECT_NEAR(PositionOf(body).y, expected.y, 1e-3f);
  // The transform and the rigidbody must report the same angle. Spinning reaches 90 degrees after
  // 50 steps; FrozenRotation is given the same angular velocity and has to stay at 0.
  EXPECT_NEAR(AngleZ(body->GetTransform().GetRotation()), motion.DegreesPerSecond * seconds, 0.05f);
  EXPECT_NEAR(body->GetComponent<Rigidbody2D>()->GetRotation(), motion.DegreesPerSecond * seconds, 0.05f);
}

// Static is handed a velocity of (2, 0) and must not move, while KinematicCruise keeps that
// velocity and covers 2 units in 50 steps.
INSTANTIATE_TEST_SUITE_P(
    Fields, RigidbodyMotionTest,
    ::testing::Values(
        MotionCase{"Defaults", "", {0, 0}, 1, 0}, MotionCase{"NoGravity", R"(, "GravityScale": 0)", {0, 0}, 0, 0},
        MotionCase{"HalfGravity", R"(, "GravityScale": 0.5)", {0, 0}, 0.5f, 0},
        MotionCase{"StartVelocity", R"(, "GravityScale": 0, "LinearVelocity": [2, 1])", {2, 1}, 0, 0},
        MotionCase{"Spinning", R"(, "GravityScale": 0, "AngularVelocity": 90)", {0, 0}, 0, 90},
        MotionCase{
            "FrozenRotation", R"(, "GravityScale": 0, "AngularVelocity": 90, "FreezeRotation": true)", {0, 0}, 0, 0},
        MotionCase{"KinematicCruise", R"(, "BodyType": "Kinematic", "LinearVelocity": [2, 0])", {2, 0}, 0, 0},
        MotionCase{"Static", R"(, "BodyType": "Static", "LinearVelocity": [2, 0])", {0, 0}, 0, 0}),
    CaseName());

struct MassCase {
  const char* Name;
  // Whole component objects separated by commas. The test appends a comma and the recorder, so
  // this text must not be empty.
  const char* Components;
  float Mass;
  friend void PrintTo(const MassCase& tested, std::ostream* out) { *out << tested.Name; }
};

class RigidbodyMassTest : public RigidbodyTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(RigidbodyMassTest, ForcesAndImpulsesMoveTheMassGiven) {
  // Without gravity, the vertical velocity measured at the end comes from the Thruster alone.
  Physics().SetGravity({0, 0});
  GameObject* pushed = Spawn(std::string(R"({"name": "Pushed", "components": [)") + GetParam().Components +
                             R"(, {"$type": "CollisionRecorder"}]})");
  auto* rigidbody = pushed->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(rigidbody->GetMass(), GetParam().Mass, 1e-4f);

  // An impulse changes the velocity at once by impulse / mass, so it is read back without a step:
  // 4 / 2 = 2 for GivenMass.
  rigidbody->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rigidbody->GetVelocity().x, 4.0f / GetParam().Mass, 1e-4f);

  rigidbody->SetVelocity({0, 0});
  pushed->AddComponent<Thruster>()->Force = {0, 6};
  // Steps before the Thruster was added carry no push and are subtracted. For GivenMass, 25 steps
  // then give 6 / 2 * 0.5 = 1.5.
  const int before = Recorder(pushed).Steps();
  App().Advance(0.5);
  const float seconds = static_cast<float>(Recorder(pushed).Steps() - before) * kStep;
  EXPECT_NEAR(rigidbody->GetVelocity().y, 6.0f / GetParam().Mass * seconds, 1e-3f);
}

// A positive Mass wins over the shape: GivenMass stays 2 although its box covers an area of 9.
// Mass 0 takes the area at density 1, so the 2 x 2 box weighs 4, and with no shape to measure the
// mass falls back to 1.
INSTANTIATE_TEST_SUITE_P(
    Masses, RigidbodyMassTest,
    ::testing::Values(
        MassCase{"GivenMass", R"({"$type": "Rigidbody2D", "Mass": 2}, {"$type": "BoxCollider2D", "Size": [3, 3]})", 2},
        MassCase{"DefaultMass", R"({"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D", "Radius": 2})", 1},
        MassCase{"FromArea", R"({"$type": "Rigidbody2D", "Mass": 0}, {"$type": "BoxCollider2D", "Size": [2, 2]})", 4},
        MassCase{"NoShape", R"({"$type": "Rigidbody2D", "Mass": 0})", 1}),
    CaseName());

struct MoveCase {
  const char* Name;
  const char* Components;
  Vector3 Start;
  friend void PrintTo(const MoveCase& tested, std::ostream* out) { *out << tested.Name; }
};

class MovedByCodeTest : public RigidbodyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedByCodeTest, MovingTheTransformMovesTheBody) {
  // A sleeping trigger at the destination hears whatever arrives there.
  GameObject* probe = Spawn(R"({"name": "Probe", "transform": {"position": [5, 2, 0]}, "components": [
    {"$type": "Rigidbody2D", "GravityScale": 0}, {"$type": "CircleCollider2D", "Radius": 0.25, "IsTrigger": true},
    {"$type": "CollisionRecorder"}]})");
  GameObject* mover = Spawn(std::string(R"({"name": "Mover", "components": [)") + GetParam().Components +
                            R"(, {"$type": "BoxCollider2D"}]})");
  mover->GetTransform().SetPosition(GetParam().Start);
  App().Advance(1.0);
  // The probe must be asleep and untouched at this point, so that the contact expected below can
  // come only from the move and has to reach a sleeping body.
  ASSERT_TRUE(probe->GetComponent<Rigidbody2D>()->IsSleeping());
  ASSERT_TRUE(Recorder(probe).Heard.empty());

  mover->GetTransform().SetPositionAndRotation({5, 2, 0}, RotationZ(30));
  App().Advance(0.1);

  // Comparing the whole list also catches a contact that is heard twice.
  EXPECT_EQ(Recorder(probe).Others(), std::vector<std::string>{"Mover"});
  EXPECT_NEAR(PositionOf(mover).x, 5.0f, 1e-4f);
  EXPECT_NEAR(PositionOf(mover).y, 2.0f, 1e-4f);
  EXPECT_NEAR(AngleZ(mover->GetTransform().GetRotation()), 30.0f, 1e-3f);
  // ColliderOnly has no Rigidbody2D, so for that case the checks on the transform are the whole
  // test.
  if (auto* rigidbody = mover->GetComponent<Rigidbody2D>()) {
    EXPECT_NEAR(rigidbody->GetPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(rigidbody->GetPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rigidbody->GetRotation(), 30.0f, 1e-3f);
  }
}

// KinematicNear covers a short hop: its right edge starts at 4.2 + 0.5 = 4.7 and the probe's left
// edge is at 5 - 0.25 = 4.75, so they do not touch before the move. ColliderOnly passes a recorder
// because the test's text needs some component in front of its comma.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MovedByCodeTest,
    ::testing::Values(MoveCase{"Dynamic", R"({"$type": "Rigidbody2D", "GravityScale": 0})", {0, 0, 0}},
                      MoveCase{"KinematicFar", R"({"$type": "Rigidbody2D", "BodyType": "Kinematic"})", {0, 0, 0}},
                      MoveCase{"KinematicNear", R"({"$type": "Rigidbody2D", "BodyType": "Kinematic"})", {4.2f, 2, 0}},
                      MoveCase{"StaticRigidbody", R"({"$type": "Rigidbody2D", "BodyType": "Static"})", {0, 0, 0}},
                      MoveCase{"ColliderOnly", R"({"$type": "CollisionRecorder"})", {0, 0, 0}}),
    CaseName());

TEST_F(RigidbodyTest, AHeldKinematicBombFallsOnceMadeDynamic) {
  GameObject* ground = Spawn(kGround);
  GameObject* bomb = Spawn(R"({"name": "Bomb", "transform": {"position": [0, 3, 0]}, "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "CircleCollider2D"}]})");
  App().Advance(0.5);
  // Compared exactly, because gravity must not shift a kinematic body even slightly.
  EXPECT_EQ(PositionOf(bomb).y, 3.0f);

  auto* rigidbody = bomb->GetComponent<Rigidbody2D>();
  rigidbody->SetBodyType(RigidbodyType2D::Dynamic);
  EXPECT_EQ(rigidbody->GetBodyType(), RigidbodyType2D::Dynamic);
  // Falling 2 units takes about sqrt(4 / 9.81) = 0.64 s, which leaves time to settle at 0.5 + 0.5
  // = 1.
  App().Advance(1.5);
  EXPECT_NEAR(PositionOf(bomb).y, 1.0f, 0.02f);
  EXPECT_EQ(Recorder(ground).Others(), std::vector<std::string>{"Bomb"});
}

TEST_F(RigidbodyTest, DisablingKeepsTheVelocityForTheNextStart) {
  Physics().SetGravity({0, 0});
  GameObject* body = Spawn(R"({"name": "Body", "components": [
    {"$type": "Rigidbody2D", "LinearVelocity": [3, 0]}, {"$type": "CircleCollider2D"}]})");
  App().Advance(0.5);
  auto* rigidbody = body->GetComponent<Rigidbody2D>();
  rigidbody->SetEnabled(false);
  EXPECT_FALSE(rigidbody->IsInWorld());
  const float stoppedAt = PositionOf(body).x;
  App().Advance(0.5);
  EXPECT_EQ(PositionOf(body).x, stoppedAt);
  // The rigidbody has left the world but still answers with its velocity, and enabling it again
  // sets off with that value.
  EXPECT_EQ(rigidbody->GetVelocity(), Vector2(3, 0));

  rigidbody->SetEnabled(true);
  App().Advance(0.5);
  // 3 units per second for 0.5 s make 1.5. A step moves the body 0.06, so the tolerance allows for
  // one step more or less.
  EXPECT_NEAR(PositionOf(body).x, stoppedAt + 1.5f, 0.07f);
}

struct ParkedChangeCase {
  const char* Name;
  void (*Change)(Rigidbody2D& rigidbody);
  // Where the change takes the walker in 0.5 s from where it stood.
  Vector2 Move;
  friend void PrintTo(const ParkedChangeCase& tested, std::ostream* out) { *out << tested.Name; }
};

class ParkedWalkerTest : public RigidbodyTest, public ::testing::WithParamInterface<ParkedChangeCase> {};

TEST_P(ParkedWalkerTest, AWalkerOutOfTheStepFollowsWhatItIsGiven) {
  GameObject* walker = Spawn(R"({"name": "Walker", "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"},
    {"$type": "TransformWalker", "Velocity": [1, 0]}]})");
  App().Advance(0.5);
  auto* rigidbody = walker->GetComponent<Rigidbody2D>();
  // Walking by the transform leaves the body without a velocity of its own, so it sleeps even
  // while it moves. The change under test has to end that sleep.
  ASSERT_TRUE(rigidbody->IsSleeping());
  // The walker is switched off first, or its 1 unit per second would add to the movement being
  // measured.
  walker->GetComponent<TransformWalker>()->SetEnabled(false);
  App().Advance(0.1);
  const Vector2 stoodAt = PositionOf(walker);

  GetParam().Change(*rigidbody);
  App().Advance(0.5);
  EXPECT_FALSE(rigidbody->IsSleeping());
  EXPECT_NEAR(PositionOf(walker).x, stoodAt.x + GetParam().Move.x, 0.05f);
  EXPECT_NEAR(PositionOf(walker).y, stoodAt.y + GetParam().Move.y, 0.05f);
}

// Velocity moves 2 * 0.5 = 1 unit. MadeDynamic expects -0.5 * 9.81 * 0.25 = -1.226, while 25
// discrete steps fall 9.81 * 0.0004 * 325 = 1.275; the tolerance of 0.05 takes up the difference.
INSTANTIATE_TEST_SUITE_P(
    Changes, ParkedWalkerTest,
    ::testing::Values(ParkedChangeCase{"Velocity", [](Rigidbody2D& body) { body.SetVelocity({2, 0}); }, {1, 0}},
                      ParkedChangeCase{"MadeDynamic",
                                       [](Rigidbody2D& body) { body.SetBodyType(RigidbodyType2D::Dynamic); },
                                       {0, -0.5f * kGravity * 0.25f}}),
    CaseName());

TEST_F(RigidbodyTest, SetGravityReachesSleepingBodies) {
  EXPECT_EQ(Physics().GetGravity(), Vector2(0.0f, -9.81f));
  Spawn(kGround);
  GameObject* ball = Spawn(R"({"name": "Ball", "transform": {"position": [0, 1, 0]}, "components": [
    {"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}]})");
  App().Advance(2.0);
  ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());

  // Box2D does not move sleeping bodies, so the new gravity shows only if setting it wakes the
  // ball. Half a second upwards adds about 1.23 to the resting height of 1, enough to pass 2.
  Physics().SetGravity({0, 9.81f});
  App().Advance(0.5);
  EXPECT_GT(PositionOf(ball).y, 2.0f);
}

TEST_F(RigidbodyTest, ChildCollidersRideTheParentsBodyAndItsObjectHearsTheirContacts) {
  GameObject* ground = Spawn(kGround);
  GameObject* cart = Spawn(R"({"name": "Cart", "transform": {"position": [0, 3, 0]},
    "components": [{"$type": "Rigidbody2D"}, {"$type": "CollisionRecorder"}],
    "children": [{"name": "Wheel", "transform": {"position": [1, 0, 0]},
                  "components": [{"$type": "CircleCollider2D"}, {"$type": "CollisionRecorder"}]}]})");
  GameObject* wheel = &cart->GetTransform().GetChild(0).GetGameObject();
  auto* rigidbody = cart->GetComponent<Rigidbody2D>();
  auto* collider = wheel->GetComponent<CircleCollider2D>();
  EXPECT_EQ(collider->GetAttachedRigidbody(), rigidbody);
  // One body for the ground and one for the cart: the wheel adds its shape to the cart's body and
  // has none of its own.
  EXPECT_EQ(Physics().GetBodyCount(), 2u);

  App().Advance(2.0);
  EXPECT_NEAR(PositionOf(wheel).y, 1.0f, 0.02f);
  // The circle is the body's one shape, so the centre of mass lies right above the contact and the
  // cart lands without tipping.
  EXPECT_NEAR(PositionOf(wheel).x, 1.0f, 0.02f);
  // The wheel hears the contact through its collider and the cart through its rigidbody, once
  // each. The ground is told of the collider's object, Wheel, and not of Cart.
  EXPECT_EQ(Recorder(wheel).Others(), std::vector<std::string>{"Ground"});
  EXPECT_EQ(Recorder(cart).Others(), std::vector<std::string>{"Ground"});
  EXPECT_EQ(Recorder(ground).Others(), std::vector<std::string>{"Wheel"});

  // Without the rigidbody the wheel stands on its own static body, and back.
  rigidbody->SetEnabled(false);
  EXPECT_EQ(collider->GetAttachedRigidbody(), nullptr);
  EXPECT_TRUE(collider->IsInWorld());
  // The count stays at two because the cart's body leaves as the wheel's static one arrives.
  EXPECT_EQ(Physics().GetBodyCount(), 2u);
  rigidbody->SetEnabled(true);
  EXPECT_EQ(collider->GetAttachedRigidbody(), rigidbody);
  EXPECT_EQ(Physics().GetBodyCount(), 2u);
}

struct ScaleCase {
  const char* Name;
  const char* Object;
  // Height of the object's origin, which differs from the height of the shape when the collider
  // has an offset.
  float RestingHeight;
  friend void PrintTo(const ScaleCase& tested, std::ostream* out) { *out << tested.Name; }
};

class ColliderScaleTest : public RigidbodyTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ColliderScaleTest, CollidersFollowTheWorldScale) {
  Spawn(kGround);
  GameObject* spawned = Spawn(GetParam().Object);
  // A case may keep its rigidbody on a child; then the root has none and the first child must be
  // the body.
  GameObject* body =
      spawned->GetComponent<Rigidbody2D>() ? spawned : &spawned->GetTransform().GetChild(0).GetGameObject();
  App().Advance(3.0);
  EXPECT_NEAR(PositionOf(body).y, GetParam().RestingHeight, 0.02f);
}

// The height is 0.5 plus the scaled half height: a circle at scale 2 has radius 1 and rests at
// 1.5, and scale (3, 1) uses the 3 and rests at 2. In ScaledOffset the box is 2 high with its
// centre 1 * 2 above the origin, so its bottom is at y + 1 and meets the ground at y = -0.5. Under
// the half-size parent the radius is 0.25, giving 0.75.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderScaleTest,
    ::testing::Values(ScaleCase{"Circle", R"({"transform": {"position": [0, 4, 0], "scale": [2, 2, 1]},
          "components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}]})",
                                1.5f},
                      ScaleCase{"CircleTakesTheLargerScale",
                                R"({"transform": {"position": [0, 4, 0], "scale": [3, 1, 1]},
          "components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}]})",
                                2.0f},
                      ScaleCase{"Box", R"({"transform": {"position": [0, 4, 0], "scale": [2, 3, 1]},
          "components": [{"$type": "Rigidbody2D"}, {"$type": "BoxCollider2D"}]})",
                                2.0f},
                      ScaleCase{"ScaledOffset", R"({"transform": {"position": [0, 4, 0], "scale": [1, 2, 1]},
          "components": [{"$type": "Rigidbody2D"}, {"$type": "BoxCollider2D", "Offset": [0, 1]}]})",
                                -0.5f},
                      ScaleCase{"UnderAScaledParent", R"({"transform": {"position": [0, 4, 0], "scale": [0.5, 0.5, 1]},
          "children": [{"components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}]}]})",
                                0.75f}),
    CaseName());

TEST_F(RigidbodyTest, ScalingTheTransformReshapesTheLiveCollider) {
  Spawn(kGround);
  GameObject* ball = Spawn(R"({"name": "Ball", "transform": {"position": [0, 1, 0]}, "components": [
    {"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}, {"$type": "CollisionRecorder"}]})");
  App().Advance(1.0);
  ASSERT_EQ(Recorder(ball).Heard.size(), 1u);
  // The radius grows from 0.5 to 1 with the centre still at 1, so the ball is suddenly 0.5 deep in
  // the ground and has to be pushed up to 1.5. If the reshaping dropped the contact, the ball
  // would hear a second enter.
  ball->GetTransform().SetLocalScale({2, 2, 1});
  App().Advance(2.0);
  EXPECT_NEAR(PositionOf(ball).y, 1.5f, 0.02f);
  // Still the same touch.
  EXPECT_EQ(Recorder(ball).Heard.size(), 1u);
}

TEST_F(RigidbodyTest, NonPositiveSizesAreReportedAndMadeTiny) {
  GameObject* odd = Spawn(R"({"name": "Odd", "components": [
    {"$type": "CircleCollider2D", "Radius": -1}, {"$type": "BoxCollider2D", "Size": [0, 1]}]})");
  // Covers one negative and one zero value. In Size [0, 1] just the x is unusable, so the message
  // names Size.x.
  EXPECT_TRUE(Captured().Contains("CircleCollider2D on 'Odd': Radius -1"));
  EXPECT_TRUE(Captured().Contains("BoxCollider2D on 'Odd': Size.x 0"));
  EXPECT_GT(odd->GetComponent<CircleCollider2D>()->GetRadius(), 0.0f);
  App().Advance(0.1);
}

TEST_F(RigidbodyTest, ObjectsOutlivingTheirWorldLeaveItAndJoinTheNextCurrentOne) {
  GameObject* ball = nullptr;
  {
    // A new world becomes the current one, so the ball joins it and the fixture's world stays
    // empty. The ball is not owned by the world and outlives this block.
    Physics2D local;
    EXPECT_EQ(Physics2D::Current(), &local);
    ball = Spawn(R"({"name": "Ball", "components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}]})");
    EXPECT_EQ(local.GetBodyCount(), 1u);
    EXPECT_EQ(Physics().GetBodyCount(), 0u);
  }
  EXPECT_EQ(Physics2D::Current(), &Physics());
  EXPECT_FALSE(ball->GetComponent<Rigidbody2D>()->IsInWorld());
  EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->IsInWorld());
  // Runs steps while the ball belongs to no world, when its components must not reach for the one
  // that is gone.
  App().Advance(0.1);

  // The end of a world does not hand its objects to another. Switching the object off and on
  // starts its components again, and they join the world that is current at that moment.
  ball->SetActive(false);
  ball->SetActive(true);
  EXPECT_TRUE(ball->GetComponent<CircleCollider2D>()->IsInWorld());
  EXPECT_EQ(Physics().GetBodyCount(), 1u);
  App().Advance(0.5);
  EXPECT_LT(PositionOf(ball).y, -0.5f);
}

// Builds on EngineFixture and not on PhysicsFixture, so there is no Physics2D and each test starts
// the application itself.
class NoPhysicsTest : public EngineFixture {};

TEST_F(NoPhysicsTest, ComponentsWithoutAWorldWarnAndKeepTheirValues) {
  StartApplication();
  const ObjectTemplate ballTemplate(Json::parse(R"({"name": "Ball", "transform": {"position": [1, 2, 0]},
    "components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}]})"));
  GameObject* ball = Instantiate(ballTemplate);
  EXPECT_TRUE(Captured().Contains("Rigidbody2D on 'Ball' stays out of physics: no Physics2D is installed"));
  EXPECT_TRUE(Captured().Contains("CircleCollider2D on 'Ball' stays out of physics"));
  auto* rigidbody = ball->GetComponent<Rigidbody2D>();
  rigidbody->SetVelocity({1, 0});
  rigidbody->AddForce({5, 0});
  App().Advance(0.5);
  // The velocity is kept as a plain value, the force finds no body to act on and adds nothing, and
  // the position is the one from the template's transform.
  EXPECT_EQ(rigidbody->GetVelocity(), Vector2(1, 0));
  EXPECT_EQ(rigidbody->GetPosition(), Vector2(1, 2));
}

}  // namespace
}  // namespace Engine::Testing
