/*
 * Spawns small scenes from JSON, lets simulated time pass with App().Advance(), and checks which
 * collision-enter events each side heard and where the objects ended up. A CollisionRecorder on an
 * object keeps what reached it, so an assertion on its list also catches repeated or missing
 * events. Kinematic objects are mostly moved by TransformWalker, which writes the transform and
 * leaves it to physics to bring the body along at a matching speed. The parameterized suites
 * splice JSON fragments or run-time values into such scenes. Gravity, positions and velocities
 * changed after a spawn have to be in place before the Advance that is meant to use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/instantiate.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine::Testing {
namespace {

// The box is 1 high and centred on the origin, so its top face lies at y = 0.5 and it reaches from
// x = -3 to 3. It has no Rigidbody2D, which is why the other side hears of it without one.
constexpr const char* kGround = R"({"name": "Ground", "transform": {"position": [0, 0, 0]},
  "components": [{"$type": "BoxCollider2D", "Size": [6, 1]}, {"$type": "CollisionRecorder"}]})";

// The depth of 5 has no part in the 2D simulation; it is there to show that physics keeps it when
// it writes the position back.
constexpr const char* kBall = R"({"name": "Ball", "transform": {"position": [0, 3, 5]},
  "components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D", "Radius": 0.5},
                 {"$type": "CollisionRecorder"}]})";

using ContactTest = PhysicsFixture;

// Three seconds cover the fall and a long rest, so a contact reported again in each step of
// resting would make the lists longer than one.
TEST_F(ContactTest, AFallingCircleStopsOnAStaticBoxAndBothHearItOnce) {
  GameObject* ground = Spawn(kGround);
  GameObject* ball = Spawn(kBall);
  App().Advance(3.0);

  const Transform& transform = ball->GetTransform();
  // The ground's top at 0.5 plus the radius of 0.5 puts the resting centre at 1.0.
  EXPECT_NEAR(transform.GetPosition().y, 1.0f, 0.02f);
  // Compared exactly, since the depth should be carried over and never computed.
  EXPECT_EQ(transform.GetPosition().z, 5.0f);
  EXPECT_NEAR(glm::length(ball->GetComponent<Rigidbody2D>()->GetVelocity()), 0.0f, 0.05f);
  // Written back by physics, not moved by code.
  EXPECT_FALSE(transform.HasChanged());

  // The two lists mirror each other: each side is told of the other object, the other collider and
  // whether the other has a Rigidbody2D.
  const auto& ballHeard = Recorder(ball).Heard;
  const auto& groundHeard = Recorder(ground).Heard;
  ASSERT_EQ(ballHeard.size(), 1u);
  ASSERT_EQ(groundHeard.size(), 1u);
  EXPECT_EQ(ballHeard[0].Other, "Ground");
  EXPECT_EQ(ballHeard[0].OtherCollider, "BoxCollider2D");
  EXPECT_FALSE(ballHeard[0].OtherHasRigidbody);
  EXPECT_EQ(groundHeard[0].Other, "Ball");
  EXPECT_EQ(groundHeard[0].OtherCollider, "CircleCollider2D");
  EXPECT_TRUE(groundHeard[0].OtherHasRigidbody);
  // The contact point lies on the ground's top face, straight below the ball's centre.
  EXPECT_NEAR(ballHeard[0].Point.y, 0.5f, 0.05f);
  EXPECT_NEAR(ballHeard[0].Point.x, 0.0f, 0.05f);
  // About 5.4 m/s after 1.5 m of fall; seen from each side.
  EXPECT_GT(ballHeard[0].RelativeVelocity.y, 4.5f);
  // The velocity is that of the other object minus one's own: the ball, falling at -v, hears 0 -
  // (-v) = v, and the ground hears -v.
  EXPECT_LT(groundHeard[0].RelativeVelocity.y, -4.5f);
}

// One walk towards a bomb. Gravity also picks the final check: with none the bomb must be pushed
// ahead, otherwise it must ride on top.
struct WalkCase {
  const char* Name;
  Vector2 Gravity;
  Vector3 BombPosition;
  Vector2 WalkVelocity;
  // GoogleTest finds this friend through its argument and prints the case's name in place of the
  // struct's raw bytes.
  friend void PrintTo(const WalkCase& tested, std::ostream* out) { *out << tested.Name; }
};

class KinematicWalkerTest : public ContactTest, public ::testing::WithParamInterface<WalkCase> {};

// A kinematic body that is merely teleported to its transform would touch the bomb with no speed,
// so the test looks at the speed of the meeting as well as at the contact.
TEST_P(KinematicWalkerTest, ADynamicBombHitsABoxWalkedByItsTransform) {
  const WalkCase& walk = GetParam();
  Physics().SetGravity(walk.Gravity);
  GameObject* walker = Spawn(R"({"name": "Walker", "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"},
    {"$type": "TransformWalker"}, {"$type": "CollisionRecorder"}]})");
  walker->GetComponent<TransformWalker>()->Velocity = walk.WalkVelocity;
  GameObject* bomb = Spawn(R"({"name": "Bomb", "components": [
    {"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D", "Radius": 0.25}, {"$type": "CollisionRecorder"}]})");
  // Both objects are spawned at the same place, so the bomb has to be moved away before time
  // advances, or they would start out overlapping.
  bomb->GetTransform().SetPosition(walk.BombPosition);

  App().Advance(1.5);

  // The exact list of one name also rules out a second contact while the bomb is being pushed or
  // carried.
  ASSERT_EQ(Recorder(bomb).Others(), std::vector<std::string>{"Walker"});
  EXPECT_EQ(Recorder(walker).Others(), std::vector<std::string>{"Bomb"});
  // The walker reached the bomb moving. A step covers one or two 60 Hz frames of walking,
  // so the body's speed over a 50 Hz step is 5/6 or 5/3 of the walking speed.
  const float metSpeed = Recorder(bomb).Heard[0].RelativeVelocity.x;
  // The bounds leave a little room around 5/6 and 5/3: walking at 12 gives about 10 or 20, and 9.6
  // to 20.4 is accepted.
  EXPECT_GT(metSpeed, 0.8f * walk.WalkVelocity.x);
  EXPECT_LT(metSpeed, 1.7f * walk.WalkVelocity.x);
  // The transform stays where the walker put it; the body is at most the frames since
  // the last step behind.
  EXPECT_NEAR(PositionOf(walker).x, walk.WalkVelocity.x * 1.5f, 0.01f * walk.WalkVelocity.x);
  // A positive lag means that the body is behind its transform. It may not run ahead, and may
  // trail by one 60 Hz frame of walking, which is about 0.67 at a speed of 40.
  const float lag = PositionOf(walker).x - walker->GetComponent<Rigidbody2D>()->GetPosition().x;
  EXPECT_GE(lag, -0.001f);
  EXPECT_LE(lag, walk.WalkVelocity.x / 60.0f + 0.001f);
  // Half the box (0.5) and the bomb's radius (0.25) keep the centres 0.75 apart when they touch.
  // Pushing checks this along x with some slack, riding checks it along y.
  if (walk.Gravity.y == 0.0f) {
    // Pushed ahead of the walker, not passed through.
    EXPECT_GT(PositionOf(bomb).x, PositionOf(walker).x + 0.7f);
  } else {
    // Carried along on top.
    EXPECT_NEAR(PositionOf(bomb).y, 0.75f, 0.05f);
  }
}

// The pushed bombs leave a gap of 3 - 0.5 - 0.25 = 2.25, which the slowest walker closes in about
// 1.1 s, inside the 1.5 s of the test. The dropped bomb falls the same 2.25 in about 0.7 s; the
// walker has then moved some 0.34, so x = 0.2 is still above it.
INSTANTIATE_TEST_SUITE_P(Walks, KinematicWalkerTest,
                         ::testing::Values(WalkCase{"Slow", {0, 0}, {3, 0, 0}, {2, 0}},
                                           WalkCase{"Running", {0, 0}, {3, 0, 0}, {12, 0}},
                                           WalkCase{"Dashing", {0, 0}, {3, 0, 0}, {40, 0}},
                                           WalkCase{"BombDroppedOnTop", {0, -9.81f}, {0.2f, 3, 0}, {0.5f, 0}}),
                         CaseName());

// The times follow from the speed of 2: the walker meets the gate at x = 3 after 1.5 s and the
// ball at x = 7.25 after about 3.6 s. The three Advance calls stop before the gate, between the
// two and after the ball.
TEST_F(ContactTest, AWalkerWithNothingToPushSleepsYetMeetsWhatItWalksInto) {
  Physics().SetGravity({0, 0});
  GameObject* walker = Spawn(R"({"name": "Walker", "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"},
    {"$type": "TransformWalker", "Velocity": [2, 0]}, {"$type": "CollisionRecorder"}]})");
  GameObject* gate = Spawn(R"({"name": "Gate", "transform": {"position": [4, 0, 0]}, "components": [
    {"$type": "BoxCollider2D", "IsTrigger": true}, {"$type": "CollisionRecorder"}]})");
  GameObject* ball = Spawn(R"({"name": "Ball", "transform": {"position": [8, 0, 0]}, "components": [
    {"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D", "Radius": 0.25}, {"$type": "CollisionRecorder"}]})");

  App().Advance(1.0);
  // Sleeping concerns the body in the physics world; the walker's transform goes on moving every
  // frame.
  EXPECT_TRUE(walker->GetComponent<Rigidbody2D>()->IsSleeping());
  EXPECT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
  App().Advance(1.2);
  // The gate heard the walker come in at its walking speed (see KinematicWalkerTest).
  ASSERT_EQ(Recorder(gate).Others(), std::vector<std::string>{"Walker"});
  // The gate stands still, so the relative velocity it hears is the walker's own, with the same
  // 5/6 to 5/3 spread.
  EXPECT_GT(Recorder(gate).Heard[0].RelativeVelocity.x, 0.8f * 2);
  EXPECT_LT(Recorder(gate).Heard[0].RelativeVelocity.x, 1.7f * 2);
  App().Advance(3.0);
  // The ball it reached was woken, touched and pushed ahead.
  ASSERT_EQ(Recorder(ball).Others(), std::vector<std::string>{"Walker"});
  EXPECT_GT(Recorder(ball).Heard[0].RelativeVelocity.x, 0.8f * 2);
  // The recorder keeps the order of arrival, so this also shows that the gate was met first and
  // not reported again on the way to the ball.
  EXPECT_EQ(Recorder(walker).Others(), (std::vector<std::string>{"Gate", "Ball"}));
  EXPECT_GT(PositionOf(ball).x, PositionOf(walker).x + 0.7f);
}

// The collider sits on the child and the recorder on the parent that holds the Rigidbody2D, while
// the gate has no recorder at all. Deciding from the colliders' own objects whether anybody
// listens would lose this event.
TEST_F(ContactTest, AWalkerIsHeardThroughTheRigidbodyItsColliderHangsOnThoughNeitherColliderHears) {
  Physics().SetGravity({0, 0});
  GameObject* carrier = Spawn(R"({"name": "Carrier", "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "TransformWalker", "Velocity": [2, 0]},
    {"$type": "CollisionRecorder"}],
    "children": [{"name": "Shell", "components": [{"$type": "BoxCollider2D"}]}]})");
  Spawn(R"({"name": "Gate", "transform": {"position": [3, 0, 0]}, "components": [
    {"$type": "BoxCollider2D", "IsTrigger": true}]})");

  // The shell touches the gate's near side at x = 2 after one second, so two seconds leave it well
  // inside.
  App().Advance(2.0);
  EXPECT_EQ(Recorder(carrier).Others(), std::vector<std::string>{"Gate"});
}

// A walker that nothing dynamic is near is out of Box2D's step; these are the ways
// something dynamic can still reach it.
struct ReachCase {
  const char* Name;
  // The walkers' speed (up the field) and then, after a while, their speed from then on.
  Vector2 WalkVelocity;
  Vector2 LaterVelocity;
  // The bomb, spawned once the walkers are out of the step.
  const char* Bomb;
  // Gives the case its readable name in failure messages.
  friend void PrintTo(const ReachCase& tested, std::ostream* out) { *out << tested.Name; }
};

class ReachParkedWalkerTest : public ContactTest, public ::testing::WithParamInterface<ReachCase> {};

// The walkers are put to sleep first and the bomb is spawned afterwards, so it has to find bodies
// that are not taking part in the step.
TEST_P(ReachParkedWalkerTest, TheBombMeetsTheFirstWalkerInItsWay) {
  const ReachCase& reach = GetParam();
  // A row of thin walkers that no component hears, as the game's enemies are.
  std::vector<GameObject*> walkers;
  for (const char* name : {"First", "Second", "Third"}) {
    walkers.push_back(Spawn(R"({"name": ")" + std::string(name) + R"(", "components": [
      {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D", "Size": [0.1, 1]},
      {"$type": "TransformWalker"}]})"));
  }
  // The walkers stand at x = 3, 3.5 and 4. Each is only 0.1 thick, so a bomb that misses the first
  // would go on to the next and record the wrong name.
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    walkers[i]->GetTransform().SetPosition({3.0f + 0.5f * static_cast<float>(i), 0, 0});
    walkers[i]->GetComponent<TransformWalker>()->Velocity = reach.WalkVelocity;
  }
  App().Advance(0.5);
  // The sleep check is a precondition: with a walker still in the step, the contact would prove
  // nothing about reaching a parked one. It is made while the walkers are still moving, before the
  // new speed takes effect.
  for (GameObject* walker : walkers) {
    walker->GetComponent<TransformWalker>()->Velocity = reach.LaterVelocity;
    ASSERT_TRUE(walker->GetComponent<Rigidbody2D>()->IsSleeping()) << walker->GetName();
  }
  App().Advance(0.5);
  GameObject* bomb = Spawn(reach.Bomb);
  // Read after the walking, as the walkers have climbed by now: about 0.5 if they kept going, 0.25
  // if they stopped halfway. The bomb starts level with them.
  const float walkersAt = PositionOf(walkers[0]).y;
  bomb->GetTransform().SetPosition({0, walkersAt, 0});

  // At a speed of 6 the bomb needs just under half a second to reach the first walker, which
  // climbs less than 0.25 meanwhile and so still blocks the way with its half height of 0.5.
  App().Advance(1.0);
  EXPECT_EQ(Recorder(bomb).Others(), std::vector<std::string>{"First"});
  EXPECT_LT(PositionOf(bomb).x, 3.0f);
}

// World gravity stays on in this test, so GravityScale 0 keeps the bombs on a level path. The fast
// one covers 0.8 in a 50 Hz step, more than its own width and a walker's together, and depends on
// continuous detection to hit.
INSTANTIATE_TEST_SUITE_P(
    Ways, ReachParkedWalkerTest,
    ::testing::Values(
        ReachCase{"ThrownAtWalkers", {0, 0.5f}, {0, 0.5f}, R"({"name": "Bomb", "components": [
          {"$type": "Rigidbody2D", "GravityScale": 0, "LinearVelocity": [6, 0]},
          {"$type": "CircleCollider2D", "Radius": 0.1}, {"$type": "CollisionRecorder"}]})"},
        ReachCase{"ShotFasterThanItsBoundsAtWalkers", {0, 0.5f}, {0, 0.5f}, R"({"name": "Bomb", "components": [
          {"$type": "Rigidbody2D", "GravityScale": 0, "LinearVelocity": [40, 0], "CollisionDetection": "Continuous"},
          {"$type": "CircleCollider2D", "Radius": 0.05}, {"$type": "CollisionRecorder"}]})"},
        ReachCase{"ThrownAtWalkersThatStopped", {0, 0.5f}, {0, 0}, R"({"name": "Bomb", "components": [
          {"$type": "Rigidbody2D", "GravityScale": 0, "LinearVelocity": [6, 0]},
          {"$type": "CircleCollider2D", "Radius": 0.1}, {"$type": "CollisionRecorder"}]})"}),
    CaseName());

// The walker sleeps while walking and then stops at x = 0.5, so nothing about it changes any more
// when the ball comes down.
TEST_F(ContactTest, ABallDroppedOnAWalkerThatStoppedLandsOnIt) {
  GameObject* walker = Spawn(R"({"name": "Walker", "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D", "Size": [2, 1]},
    {"$type": "TransformWalker", "Velocity": [1, 0]}]})");
  App().Advance(0.5);
  ASSERT_TRUE(walker->GetComponent<Rigidbody2D>()->IsSleeping());
  walker->GetComponent<TransformWalker>()->Velocity = {0, 0};
  App().Advance(0.5);
  GameObject* ball = Spawn(kBall);
  // Replaces the ball's spawn position, so that it falls onto the middle of the walker wherever
  // that has stopped.
  ball->GetTransform().SetPosition({PositionOf(walker).x, 3, 0});

  App().Advance(2.0);
  EXPECT_EQ(Recorder(ball).Others(), std::vector<std::string>{"Walker"});
  // Half the walker's height and the ball's radius add up to 0.5 + 0.5 = 1.0.
  EXPECT_NEAR(PositionOf(ball).y, 1.0f, 0.02f);
}

// The explosion reaches from -2 to 2, so it covers the walkers at -1 and 1, while the one at 5
// begins only at 4.5. They share a name, hence two equal entries.
TEST_F(ContactTest, AnExplosionHearsEveryWalkerItCoversThoughNoWalkerHears) {
  Physics().SetGravity({0, 0});
  for (const float x : {-1.0f, 1.0f, 5.0f}) {
    GameObject* walker = Spawn(R"({"name": "Walker", "components": [
      {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"},
      {"$type": "TransformWalker", "Velocity": [0, 0.5]}]})");
    walker->GetTransform().SetPosition({x, 0, 0});
  }
  App().Advance(0.5);
  GameObject* explosion = Spawn(R"({"name": "Explosion", "components": [
    {"$type": "CircleCollider2D", "Radius": 2, "IsTrigger": true}, {"$type": "CollisionRecorder"}]})");
  App().Advance(0.5);
  EXPECT_EQ(Recorder(explosion).Others(), (std::vector<std::string>{"Walker", "Walker"}));
}

// Detection is a JSON member spliced into the shot's Rigidbody2D. PassesThrough is the expected
// outcome for both the position and the wall's recorder.
struct TunnelCase {
  const char* Name;
  const char* Detection;
  bool PassesThrough;
  friend void PrintTo(const TunnelCase& tested, std::ostream* out) { *out << tested.Name; }
};

class CollisionDetectionTest : public ContactTest, public ::testing::WithParamInterface<TunnelCase> {};

// The wall fills x = 0.95 to 1.05. At a speed of 100 the shot stands at 0, 2, 4 and so on after
// each 50 Hz step, so checking overlaps at those places alone never finds the wall.
TEST_P(CollisionDetectionTest, OnlyContinuousDetectionStopsAFastSmallBodyAtAThinWall) {
  Physics().SetGravity({0, 0});
  GameObject* wall = Spawn(R"({"name": "Wall", "transform": {"position": [1, 0, 0]}, "components": [
    {"$type": "BoxCollider2D", "Size": [0.1, 4]}, {"$type": "CollisionRecorder"}]})");
  // Two metres a step: past the wall in one step, never overlapping it.
  GameObject* shot =
      Spawn(std::string(R"({"name": "Shot", "components": [{"$type": "Rigidbody2D", "LinearVelocity": [100, 0], )") +
            GetParam().Detection + R"(}, {"$type": "CircleCollider2D", "Radius": 0.05}]})");
  App().Advance(0.2);
  // Both checks use the same flag: a shot that got past must not have been heard, and one that was
  // stopped must have been.
  EXPECT_EQ(PositionOf(shot).x > 1, GetParam().PassesThrough);
  EXPECT_EQ(Recorder(wall).Heard.empty(), GetParam().PassesThrough);
}

// ByDefault names no detection mode. Its Mass member keeps the JSON valid after the comma that
// precedes the spliced text.
INSTANTIATE_TEST_SUITE_P(Modes, CollisionDetectionTest,
                         ::testing::Values(TunnelCase{"Discrete", R"("CollisionDetection": "Discrete")", true},
                                           TunnelCase{"ByDefault", R"("Mass": 1)", true},
                                           TunnelCase{"Continuous", R"("CollisionDetection": "Continuous")", false}),
                         CaseName());

// The body is spawned without a mode, so a setter that only stored the value for later creation
// would let the shot through.
TEST_F(ContactTest, ContinuousDetectionSetAtRunTimeReachesTheLiveBody) {
  Physics().SetGravity({0, 0});
  Spawn(
      R"({"name": "Wall", "transform": {"position": [1, 0, 0]}, "components": [{"$type": "BoxCollider2D", "Size": [0.1, 4]}]})");
  GameObject* shot = Spawn(
      R"({"name": "Shot", "components": [{"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D", "Radius": 0.05}]})");
  auto* body = shot->GetComponent<Rigidbody2D>();
  body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
  body->SetVelocity({100, 0});
  App().Advance(0.2);
  EXPECT_LT(PositionOf(shot).x, 1);
  EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode2D::Continuous);
}

// Components is the JSON of the explosion's body and collider; SpawnExplosion adds the recorder
// behind it, so the text must not end in a comma.
struct ExplosionCase {
  const char* Name;
  const char* Components;
  friend void PrintTo(const ExplosionCase& tested, std::ostream* out) { *out << tested.Name; }
};

// Holds the scene shared by the explosion tests: three characters within reach and one outside.
// Each test calls the spawn methods itself, because time has to pass between the characters and
// the explosion.
class ExplosionTest : public ContactTest, public ::testing::WithParamInterface<ExplosionCase> {
 protected:
  void SpawnCharacters() {
    constexpr const char* kCharacter = R"({"name": "%s", "transform": {"position": [%f, %f, 0]}, "components": [
      {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"},
      {"$type": "TransformWalker", "Velocity": [0.1, 0]}, {"$type": "CollisionRecorder"}]})";
    const auto spawn = [&](const char* name, float x, float y) {
      // The filled-in template has to fit here with its terminator; snprintf cuts off longer text,
      // which would leave broken JSON.
      char json[512];
      std::snprintf(json, sizeof json, kCharacter, name, x, y);
      return Spawn(json);
    };
    // The nearest sides of these three are 1 away from the centre, inside the radius of 2, while
    // the far one begins at 5.5. Walking at 0.1 changes their transforms each frame yet moves them
    // less than 0.1 in either test.
    characters = {spawn("Left", -1.5f, 0), spawn("Right", 1.5f, 0), spawn("Top", 0, 1.5f)};
    far = spawn("Far", 6, 0);
  }

  GameObject* SpawnExplosion() {
    return Spawn(std::string(R"({"name": "Explosion", "components": [)") + GetParam().Components +
                 R"(, {"$type": "CollisionRecorder"}]})");
  }

  std::vector<GameObject*> characters;
  GameObject* far = nullptr;
};

TEST_P(ExplosionTest, ReportsEveryCharacterItCoversInTheSameStep) {
  SpawnCharacters();
  App().Advance(0.2);
  GameObject* explosion = SpawnExplosion();
  App().Advance(0.1);

  const auto& heard = Recorder(explosion).Heard;
  ASSERT_EQ(heard.size(), 3u);
  // Equal step numbers show that the characters were not found one after another over several
  // steps.
  EXPECT_EQ(heard[0].Step, heard[1].Step);
  EXPECT_EQ(heard[1].Step, heard[2].Step);
  // The order of contacts within one step is not part of what is tested, so a copy of the names is
  // sorted first.
  auto others = Recorder(explosion).Others();
  std::sort(others.begin(), others.end());
  EXPECT_EQ(others, (std::vector<std::string>{"Left", "Right", "Top"}));
  for (GameObject* character : characters) {
    EXPECT_EQ(Recorder(character).Others(), std::vector<std::string>{"Explosion"}) << character->GetName();
  }
  EXPECT_TRUE(Recorder(far).Heard.empty());

  // Still overlapping is no new contact.
  App().Advance(0.5);
  EXPECT_EQ(Recorder(explosion).Heard.size(), 3u);
}

// The recorder destroys each character inside the handler, while the remaining contacts of that
// step are still to be delivered. The explosion must nevertheless hear of all three.
TEST_P(ExplosionTest, HandlersMayDestroyWhatTheyHitAtOnce) {
  SpawnCharacters();
  App().Advance(0.2);
  const std::size_t bodiesBefore = Physics().GetBodyCount();
  GameObject* explosion = SpawnExplosion();
  Recorder(explosion).DestroyWhatItHits = true;
  App().Advance(0.1);

  EXPECT_EQ(Recorder(explosion).Heard.size(), 3u);
  // Four characters were there before; the explosion adds one body and takes three, which leaves 4
  // + 1 - 3 = 2.
  EXPECT_EQ(Physics().GetBodyCount(), bodiesBefore + 1 - 3);
  App().Advance(0.2);
  EXPECT_EQ(Recorder(explosion).Heard.size(), 3u);
}

// The cases cross static and kinematic with trigger and solid. The dynamic one needs GravityScale
// 0, or it would fall away from the characters.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ExplosionTest,
    ::testing::Values(ExplosionCase{"StaticTrigger",
                                    R"({"$type": "CircleCollider2D", "Radius": 2, "IsTrigger": true})"},
                      ExplosionCase{"StaticSolid", R"({"$type": "CircleCollider2D", "Radius": 2})"},
                      ExplosionCase{"KinematicTrigger", R"({"$type": "Rigidbody2D", "BodyType": "Kinematic"},
                                             {"$type": "CircleCollider2D", "Radius": 2, "IsTrigger": true})"},
                      ExplosionCase{"KinematicSolid", R"({"$type": "Rigidbody2D", "BodyType": "Kinematic"},
                                           {"$type": "CircleCollider2D", "Radius": 2})"},
                      ExplosionCase{"DynamicTrigger", R"({"$type": "Rigidbody2D", "GravityScale": 0},
                                           {"$type": "CircleCollider2D", "Radius": 2, "IsTrigger": true})"}),
    CaseName());

// Disabled names the object whose collider is switched off; text other than "Ground" selects the
// ball.
struct DisableCase {
  const char* Name;
  const char* Disabled;
  friend void PrintTo(const DisableCase& tested, std::ostream* out) { *out << tested.Name; }
};

class DisabledColliderTest : public ContactTest, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(DisabledColliderTest, TouchesNothingUntilEnabledAgain) {
  GameObject* ground = Spawn(kGround);
  GameObject* ball = Spawn(kBall);
  App().Advance(2.0);
  ASSERT_EQ(Recorder(ball).Heard.size(), 1u);
  const float restingHeight = PositionOf(ball).y;

  // The conversion to std::string makes this compare the text and not two pointers.
  GameObject* disabled = std::string(GetParam().Disabled) == "Ground" ? ground : ball;
  // Asking for the base type serves both cases, the ground's box and the ball's circle.
  Collider2D* collider = disabled->GetComponent<Collider2D>();
  collider->SetEnabled(false);
  EXPECT_FALSE(collider->IsInWorld());
  App().Advance(0.1);
  // Nothing holds the ball up any more.
  EXPECT_LT(PositionOf(ball).y, restingHeight - 0.02f);
  // Losing the contact must not be reported as an enter event on either side.
  EXPECT_EQ(Recorder(ball).Heard.size(), 1u);
  EXPECT_EQ(Recorder(ground).Heard.size(), 1u);

  // The ball has sunk by only a few centimetres, so the colliders overlap at once and each side
  // hears a second, new contact. The last Advance gives the solver time to push the ball back up.
  collider->SetEnabled(true);
  App().Advance(0.1);
  EXPECT_EQ(Recorder(ball).Others(), (std::vector<std::string>{"Ground", "Ground"}));
  EXPECT_EQ(Recorder(ground).Others(), (std::vector<std::string>{"Ball", "Ball"}));
  App().Advance(1.0);
  EXPECT_NEAR(PositionOf(ball).y, restingHeight, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Sides, DisabledColliderTest,
                         ::testing::Values(DisableCase{"StaticGround", "Ground"}, DisableCase{"DynamicBall", "Ball"}),
                         CaseName());

// The explosion covers the character from the start and neither of them moves, so enabling the
// collider is the only thing that can bring about the contact.
TEST_F(ContactTest, ADisabledExplosionReportsNothingUntilEnabled) {
  Physics().SetGravity({0, 0});
  GameObject* character = Spawn(R"({"name": "Character", "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"}, {"$type": "CollisionRecorder"}]})");
  GameObject* explosion = Spawn(R"({"name": "Explosion", "components": [
    {"$type": "CircleCollider2D", "Radius": 2, "IsTrigger": true, "enabled": false}, {"$type": "CollisionRecorder"}]})");
  App().Advance(0.5);
  EXPECT_TRUE(Recorder(character).Heard.empty());

  explosion->GetComponent<CircleCollider2D>()->SetEnabled(true);
  App().Advance(0.1);
  EXPECT_EQ(Recorder(character).Others(), std::vector<std::string>{"Explosion"});
  EXPECT_EQ(Recorder(explosion).Others(), std::vector<std::string>{"Character"});
}

// The nearest points lie at 2 for Near, 2.25 for Sleeper and 4.5 for Far. A radius of 0.5 reaches
// none of them, 2.3 the first two and 4.8 all three.
TEST_F(ContactTest, SetRadiusGrowsTheContactAreaWithoutTouchingAgain) {
  Physics().SetGravity({0, 0});
  GameObject* explosion = Spawn(R"({"name": "Explosion", "components": [
    {"$type": "CircleCollider2D", "Radius": 0.5, "IsTrigger": true}, {"$type": "CollisionRecorder"}]})");
  Spawn(R"({"name": "Near", "transform": {"position": [2.5, 0, 0]}, "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"}]})");
  GameObject* sleeper = Spawn(R"({"name": "Sleeper", "transform": {"position": [0, -2.5, 0]}, "components": [
    {"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D", "Radius": 0.25}]})");
  Spawn(R"({"name": "Far", "transform": {"position": [5, 0, 0]}, "components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"}, {"$type": "BoxCollider2D"}]})");
  App().Advance(1.0);
  // Makes sure that the grown circle has to find a body at rest, which would not look for new
  // contacts by itself.
  ASSERT_TRUE(sleeper->GetComponent<Rigidbody2D>()->IsSleeping());
  EXPECT_TRUE(Recorder(explosion).Heard.empty());

  auto* circle = explosion->GetComponent<CircleCollider2D>();
  circle->SetRadius(2.3f);
  App().Advance(0.1);
  auto heard = Recorder(explosion).Others();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"Near", "Sleeper"}));

  circle->SetRadius(4.8f);
  App().Advance(0.1);
  heard = Recorder(explosion).Others();
  // Near and Sleeper are still covered after the second change, so a collider that began its
  // contacts anew would report them again and exceed three. Far comes last because it was heard
  // last.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2], "Far");
}

TEST_F(ContactTest, ADestroyedObjectLeavesTheWorld) {
  GameObject* ground = Spawn(kGround);
  GameObject* ball = Spawn(kBall);
  GameObject* second = Spawn(R"({"name": "Second", "transform": {"position": [2, 3, 0]}, "components": [
    {"$type": "Rigidbody2D"}, {"$type": "CircleCollider2D"}, {"$type": "CollisionRecorder"}]})");
  // The ground counts as a body although it has no Rigidbody2D.
  EXPECT_EQ(Physics().GetBodyCount(), 3u);
  App().Advance(0.3);
  // Gone before it lands: the ground never hears of it.
  Destroy(*second);
  App().Advance(2.0);
  EXPECT_EQ(Physics().GetBodyCount(), 2u);
  EXPECT_EQ(Recorder(ground).Others(), std::vector<std::string>{"Ball"});

  // The ball has been resting on the ground for a while, so it must also start to fall once its
  // support is gone.
  Destroy(*ground);
  App().Advance(0.5);
  EXPECT_EQ(Physics().GetBodyCount(), 1u);
  EXPECT_LT(PositionOf(ball).y, 0.0f);
  EXPECT_EQ(Recorder(ball).Heard.size(), 1u);
}

// The ball destroys itself in its own handler, and the ground must still be told of it by name,
// whichever side is served first.
TEST_F(ContactTest, ABombDestroyingItselfOnImpactIsHeardByWhatItHit) {
  class SelfDestruct : public Component {
   protected:
    void OnCollisionEnter2D(const Collision2D&) override { Destroy(GetGameObject()); }
  };
  GameObject* ground = Spawn(kGround);
  GameObject* ball = Spawn(kBall);
  ball->AddComponent<SelfDestruct>();
  // The reference turns false once the object is gone, whereas the raw pointer must not be used
  // after the impact.
  const Ref<GameObject> alive = ball;
  App().Advance(2.0);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Recorder(ground).Others(), std::vector<std::string>{"Ball"});
  EXPECT_EQ(Physics().GetBodyCount(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
