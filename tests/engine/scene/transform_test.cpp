/*
 * Checks the transform hierarchy: conversion between local and world values, changes of parent,
 * lookup by path, change marks, activity and component search. Small trees are made with the
 * fixture's Make helper, and many tests share a parent that is moved, turned and doubled in size,
 * so a missing or misordered step gives a visibly different number. Parameterised suites run one
 * body over a table of cases. Where values may be kept between reads, the expected result is
 * worked out again from the local values.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/math_types.h"
#include "engine/scene/game_object.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// Rotations go through single-precision sines and square roots, so results are compared within
// this margin; it also serves for angles in degrees.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class Marker final : public Component {
 public:
  std::string Label;
};

// Keeps its steps in the component itself rather than in a global, so a parent and its child can
// be compared separately.
class EnableLog final : public Component {
 public:
  std::vector<std::string> Steps;

 protected:
  void Awake() override { Steps.push_back("Awake"); }
  void OnEnable() override { Steps.push_back("OnEnable"); }
  void OnDisable() override { Steps.push_back("OnDisable"); }
};

class TransformTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }

  // Attaches with the local values kept, so a new child sits exactly on its parent until it is
  // moved. Without a parent the object stays a root.
  static Transform& Make(const std::string& name, Transform* parent = nullptr) {
    Transform& transform = GameObject::Create(name)->GetTransform();
    if (parent) transform.SetParent(parent, false);
    return transform;
  }

  // At (10, 0, 0), turned 90 degrees about z, twice the size.
  static Transform& MakeTurnedParent() {
    Transform& parent = Make("Parent");
    // Takes a local point through scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then
    // (0, 2, 0), then (10, 2, 0). The turn maps (x, y) to (-y, x).
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale({2, 2, 2});
    return parent;
  }
};

struct PointCase {
  Vector3 Local;
  Vector3 World;
  // GoogleTest finds this through the argument's type and uses it to show the case in its messages
  // instead of raw bytes.
  friend void PrintTo(const PointCase& c, std::ostream* out) {
    *out << ToString(c.Local) << " -> " << ToString(c.World);
  }
};

class TransformPointTest : public TransformTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(TransformPointTest, WorldAndLocalPositionsConvertThroughTheParentsRotationAndScale) {
  Transform& parent = MakeTurnedParent();
  Transform& child = Make("Child", &parent);

  child.SetLocalPosition(GetParam().Local);
  ExpectNear(child.GetPosition(), GetParam().World);
  ExpectNear(parent.TransformPoint(GetParam().Local), GetParam().World);

  // Clears the result of the first half, so the local position checked next can only come from
  // SetPosition.
  child.SetLocalPosition({0, 0, 0});
  child.SetPosition(GetParam().World);
  ExpectNear(child.GetLocalPosition(), GetParam().Local);
  ExpectNear(parent.InverseTransformPoint(GetParam().World), GetParam().Local);
}

// The last case uses all three axes: (1.5, -2, 3) doubles to (3, -4, 6), turns to (4, 3, 6) and
// moves to (14, 3, 6). Z is scaled but not turned.
INSTANTIATE_TEST_SUITE_P(Points, TransformPointTest,
                         ::testing::Values(PointCase{{0, 0, 0}, {10, 0, 0}}, PointCase{{1, 0, 0}, {10, 2, 0}},
                                           PointCase{{0, 1, 0}, {8, 0, 0}}, PointCase{{0, 0, 1}, {10, 0, 2}},
                                           PointCase{{1.5f, -2, 3}, {14, 3, 6}}));

TEST_F(TransformTest, RotationAndScaleComposeDownAThreeLevelChain) {
  Transform& grandparent = Make("Grandparent");
  grandparent.SetLocalPosition({0, 5, 0});
  grandparent.SetLocalScale({0.5f, 0.5f, 0.5f});
  Transform& parent = MakeTurnedParent();
  parent.SetParent(&grandparent, false);
  Transform& child = Make("Child", &parent);
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalRotation(RotationZ(30));
  child.SetLocalScale({1, 3, 1});

  // The local (1, 0, 0) is (10, 2, 0) in the grandparent's space; halved and raised by 5 that
  // gives (5, 6, 0). The turns add up to 90 + 30, and the y scale is 0.5 * 2 * 3 = 3.
  ExpectNear(child.GetPosition(), {5, 6, 0});
  EXPECT_NEAR(AngleZ(child.GetRotation()), 120.0f, kTolerance);
  ExpectNear(child.GetLossyScale(), {1, 3, 1});

  child.SetRotation(RotationZ(-45));
  // A world angle is turned into a local one by taking off the parent's: -45 - 90 = -135.
  EXPECT_NEAR(AngleZ(child.GetLocalRotation()), -135.0f, kTolerance);
  EXPECT_NEAR(AngleZ(child.GetRotation()), -45.0f, kTolerance);
}

struct ReparentCase {
  bool WorldPositionStays;
  Vector3 Position;
  float AngleZ;
  Vector3 LossyScale;
  friend void PrintTo(const ReparentCase& c, std::ostream* out) {
    *out << (c.WorldPositionStays ? "world position stays" : "local values stay");
  }
};

class SetParentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(SetParentTest, KeepsEitherTheWorldPlaceOrTheLocalValues) {
  Transform& parent = MakeTurnedParent();
  Transform& child = Make("Child");
  child.SetLocalPosition({3, 4, 0});
  child.SetLocalRotation(RotationZ(30));

  child.SetParent(&parent, GetParam().WorldPositionStays);
  EXPECT_EQ(child.GetParent(), &parent);
  ASSERT_EQ(parent.GetChildCount(), 1u);
  EXPECT_EQ(&parent.GetChild(0), &child);
  ExpectNear(child.GetPosition(), GetParam().Position);
  EXPECT_NEAR(AngleZ(child.GetRotation()), GetParam().AngleZ, kTolerance);
  ExpectNear(child.GetLossyScale(), GetParam().LossyScale);

  const Vector3 worldBefore = child.GetPosition();
  // Leaving the parent with the world place kept must not move the child, whichever way it was
  // attached before.
  child.SetParent(nullptr, true);
  EXPECT_EQ(child.GetParent(), nullptr);
  EXPECT_EQ(parent.GetChildCount(), 0u);
  ExpectNear(child.GetPosition(), worldBefore);
}

// The first case keeps the world values, so the scale stays 1 under a parent of size 2. The second
// keeps the local ones: (3, 4, 0) doubles to (6, 8, 0), turns to (-8, 6, 0) and moves to (2, 6,
// 0).
INSTANTIATE_TEST_SUITE_P(Modes, SetParentTest,
                         ::testing::Values(ReparentCase{true, {3, 4, 0}, 30, {1, 1, 1}},
                                           ReparentCase{false, {2, 6, 0}, 120, {2, 2, 2}}));

TEST_F(TransformTest, SetParentRefusesToMakeACycle) {
  Transform& root = Make("Root");
  Transform& child = Make("Child", &root);
  Transform& grandchild = Make("Grandchild", &child);
  // Either call would make an endless loop of parents, on which a walk up to the root would not
  // end. Both are ignored and the old tree stays as it was.
  root.SetParent(&grandchild);
  root.SetParent(&root);
  EXPECT_EQ(root.GetParent(), nullptr);
  EXPECT_EQ(grandchild.GetParent(), &child);
  EXPECT_TRUE(grandchild.IsChildOf(root));
  EXPECT_EQ(&grandchild.GetRoot(), &root);
}

struct FindCase {
  std::string Path;
  std::string Found;  // empty: nothing
  friend void PrintTo(const FindCase& c, std::ostream* out) { *out << '"' << c.Path << '"'; }
};

class FindTest : public TransformTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, FindsADescendantByItsPathOfNames) {
  Transform& player = Make("Player");
  Transform& hand = Make("Hand", &player);
  Make("BombPreview", &hand);
  Make("Body", &player);
  const Transform* found = player.Find(GetParam().Path);
  // A null result is turned into an empty name, which is how the table writes a path that finds
  // nothing.
  EXPECT_EQ(found ? found->GetName() : "", GetParam().Found);
}

// A path is followed step by step from the start node: BombPreview alone is not found, because it
// is a child of Hand and not of Player. A "." step and a trailing slash change nothing.
INSTANTIATE_TEST_SUITE_P(Paths, FindTest,
                         ::testing::Values(FindCase{"Hand", "Hand"}, FindCase{"Hand/BombPreview", "BombPreview"},
                                           FindCase{"Body", "Body"}, FindCase{"", "Player"},
                                           FindCase{"Hand/./BombPreview", "BombPreview"}, FindCase{"Hand/", "Hand"},
                                           FindCase{"BombPreview", ""}, FindCase{"Hand/Missing", ""},
                                           FindCase{"Missing/BombPreview", ""}));

struct ChangeCase {
  std::string Name;
  int Moved;  // 0 root, 1 child, 2 grandchild
  // One flag for each node of the chain, in the order root, child, grandchild.
  std::vector<bool> Changed;
  friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.Name; }
};

class HasChangedTest : public TransformTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HasChangedTest, AMoveMarksTheTransformAndEveryDescendant) {
  Transform& root = Make("Root");
  Transform& child = Make("Child", &root);
  Transform& grandchild = Make("Grandchild", &child);
  Transform* chain[] = {&root, &child, &grandchild};
  const auto flags = [&] {
    std::vector<bool> changed;
    for (const Transform* node : chain) changed.push_back(node->HasChanged());
    return changed;
  };
  // New transforms start out marked, so the marks have to be cleared before a change can be seen.
  EXPECT_EQ(flags(), (std::vector<bool>{true, true, true}));

  // Lambdas without captures convert to plain function pointers. The world setter is among them
  // because it must leave the same marks as the local ones.
  const auto moves = std::vector<void (*)(Transform&)>{[](Transform& t) {
                                                         t.SetLocalPosition({1, 0, 0});
                                                       },
                                                       [](Transform& t) { t.SetLocalRotation(RotationZ(10)); },
                                                       [](Transform& t) {
                                                         t.SetLocalScale({2, 1, 1});
                                                       },
                                                       [](Transform& t) {
                                                         t.SetPosition({0, 3, 0});
                                                       }};
  for (const auto move : moves) {
    // Marks stay until they are cleared by hand. Without this the marks of the previous move would
    // let the next one pass, even if it set none.
    for (Transform* node : chain) node->SetHasChanged(false);
    move(*chain[GetParam().Moved]);
    EXPECT_EQ(flags(), GetParam().Changed);
  }
}

// The names given by the last argument become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Nodes, HasChangedTest,
                         ::testing::Values(ChangeCase{"Root", 0, {true, true, true}},
                                           ChangeCase{"Child", 1, {false, true, true}},
                                           ChangeCase{"Grandchild", 2, {false, false, true}}),
                         [](const auto& testCase) { return testCase.param.Name; });

TEST_F(TransformTest, ReparentingMarksTheMovedSubtree) {
  Transform& a = Make("A");
  Transform& b = Make("B");
  Transform& child = Make("Child", &a);
  for (Transform* node : {&a, &b, &child}) node->SetHasChanged(false);
  // Both roots still have their starting values, so nothing moves in the world; the change of
  // parent alone marks A and its child. The new parent is not affected.
  a.SetParent(&b);
  EXPECT_FALSE(b.HasChanged());
  EXPECT_TRUE(a.HasChanged());
  EXPECT_TRUE(child.HasChanged());
}

TEST_F(TransformTest, ReparentingIntoOrOutOfAnInactiveParentDisablesOrEnables) {
  Transform& hidden = Make("Hidden");
  hidden.GetGameObject().SetActive(false);
  Transform& shown = Make("Shown");
  Transform& mover = Make("Mover");
  Transform& moverChild = Make("MoverChild", &mover);
  auto* log = mover.GetGameObject().AddComponent<EnableLog>();
  auto* childLog = moverChild.GetGameObject().AddComponent<EnableLog>();

  // The mover has children, so the checks on both logs show that the change reaches the whole
  // subtree and not just the object that was moved.
  mover.SetParent(&hidden);
  EXPECT_FALSE(mover.GetGameObject().IsActiveInHierarchy());
  mover.SetParent(&shown);
  mover.SetParent(nullptr);
  for (const EnableLog* each : {log, childLog}) {
    // Adding the component gives Awake and OnEnable, the hidden parent OnDisable, and the shown
    // parent OnEnable. The last move, from an active parent to the root, changes no activity and
    // adds no step.
    EXPECT_EQ(each->Steps, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
  }

  // An object that never woke under an inactive parent wakes when moved out.
  Transform& sleeper = Make("Sleeper", &hidden);
  auto* sleeperLog = sleeper.GetGameObject().AddComponent<EnableLog>();
  // Added below an inactive parent, the component gets no callback at all, not even Awake.
  EXPECT_TRUE(sleeperLog->Steps.empty());
  sleeper.SetParent(&shown);
  EXPECT_EQ(sleeperLog->Steps, (std::vector<std::string>{"Awake", "OnEnable"}));
}

// The world matrix worked out afresh from the local values up the chain.
Matrix4x4 ComposedFromLocals(const Transform& transform) {
  Matrix4x4 world(1.0f);
  for (const Transform* node = &transform; node != nullptr; node = node->GetParent()) {
    // Read from right to left: a point is scaled, then turned, then moved, as in the transform
    // itself.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), node->GetLocalPosition()) *
                            glm::mat4_cast(node->GetLocalRotation()) *
                            glm::scale(Matrix4x4(1.0f), node->GetLocalScale());
    // The walk goes upward, so each further ancestor is multiplied on the left and acts after
    // those already gathered.
    world = local * world;
  }
  return world;
}

struct AboveChangeCase {
  std::string Name;
  // Receives only transforms above the child or apart from it, so a case can't touch the child
  // whose values are checked.
  void (*Change)(Transform& grandparent, Transform& parent, Transform& elsewhere);
  friend void PrintTo(const AboveChangeCase& c, std::ostream* out) { *out << c.Name; }
};

class WorldValuesTest : public TransformTest, public ::testing::WithParamInterface<AboveChangeCase> {};

TEST_P(WorldValuesTest, FollowEveryChangeAboveOnceTheyWereRead) {
  Transform& grandparent = Make("Grandparent");
  grandparent.SetLocalPosition({1, 2, 0});
  Transform& parent = MakeTurnedParent();
  parent.SetParent(&grandparent, false);
  Transform& child = Make("Child", &parent);
  child.SetLocalPosition({1, 1, 0});
  Transform& elsewhere = Make("Elsewhere");
  elsewhere.SetLocalPosition({-4, 0, 0});
  elsewhere.SetLocalRotation(RotationZ(-60));
  // Read first, so that the values are kept when the change comes.
  (void)child.GetLocalToWorldMatrix();
  (void)child.GetWorldToLocalMatrix();

  // The matrices were just read, so a change that fails to refresh the nodes below it would leave
  // the old values in place for the checks that follow.
  GetParam().Change(grandparent, parent, elsewhere);

  const Matrix4x4 expected = ComposedFromLocals(child);
  // GLM stores matrices by column, and the fourth column holds the position.
  ExpectNear(child.GetPosition(), Vector3(expected[3]));
  ExpectNear(child.TransformPoint({0, 1, 0}), Vector3(expected * Vector4(0, 1, 0, 1)));
  // Sends (2, 0, 0) out to the world with the fresh matrix and expects the child to bring it back.
  ExpectNear(child.InverseTransformPoint(Vector3(expected * Vector4(2, 0, 0, 1))), {2, 0, 0});
  // World scale is the product of the scales along the chain, taken per axis without regard to the
  // turns between them, so it is compared with that product and not read from the matrix.
  ExpectNear(child.GetLossyScale(), parent.GetLossyScale() * child.GetLocalScale());
  EXPECT_NEAR(AngleZ(child.GetRotation()), AngleZ(parent.GetRotation() * child.GetLocalRotation()), kTolerance);
  // Each column is cut to three values; the fourth row of such a matrix is the same for every
  // transform.
  for (int column = 0; column < 4; ++column)
    ExpectNear(Vector3(child.GetLocalToWorldMatrix()[column]), Vector3(expected[column]));
}

// The table holds no expected numbers, since they are recomputed after the change. A new case only
// needs a name and a way to alter something above the child.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldValuesTest,
    ::testing::Values(AboveChangeCase{"GrandparentMoves",
                                      [](Transform& g, Transform&, Transform&) {
                                        g.SetLocalPosition({-3, 7, 1});
                                      }},
                      AboveChangeCase{"GrandparentTurns",
                                      [](Transform& g, Transform&, Transform&) { g.SetLocalRotation(RotationZ(33)); }},
                      AboveChangeCase{"GrandparentGrows",
                                      [](Transform& g, Transform&, Transform&) {
                                        // An uneven scale above a parent turned by 90 degrees
                                        // stretches the child along axes that are not its own,
                                        // which a matrix can hold but a position, a turn and a
                                        // scale can't in general.
                                        g.SetLocalScale({3, 0.5f, 1});
                                      }},
                      AboveChangeCase{"ParentPlacedInTheWorld",
                                      [](Transform&, Transform& p, Transform&) {
                                        p.SetPositionAndRotation({5, 5, 0}, RotationZ(-20));
                                      }},
                      AboveChangeCase{"ParentMovesToAnotherKeepingItsLocalValues",
                                      [](Transform&, Transform& p, Transform& e) { p.SetParent(&e, false); }},
                      AboveChangeCase{"ParentMovesToAnotherKeepingItsPlace",
                                      [](Transform&, Transform& p, Transform& e) { p.SetParent(&e, true); }},
                      AboveChangeCase{"ParentLeavesForTheRoot",
                                      [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(TransformTest, ActivityInTheHierarchyFollowsEveryChangeAbove) {
  Transform& top = Make("Top");
  Transform& middle = Make("Middle", &top);
  Transform& bottom = Make("Bottom", &middle);
  Transform& hidden = Make("Hidden");
  hidden.GetGameObject().SetActive(false);
  auto* log = bottom.GetGameObject().AddComponent<EnableLog>();
  // Holds the objects themselves, so the reading order stays the same after Middle has moved to
  // another parent.
  GameObject* chain[] = {&top.GetGameObject(), &middle.GetGameObject(), &bottom.GetGameObject()};
  const auto activity = [&] {
    std::vector<bool> active;
    for (const GameObject* object : chain) active.push_back(object->IsActiveInHierarchy());
    return active;
  };
  // The steps build on each other and must keep their order. Switching Middle off while Top is off
  // changes nothing to be seen, but when Top comes back Middle stays off, which shows that it kept
  // its own switch.
  const struct {
    const char* Step;
    std::function<void()> Change;
    std::vector<bool> Active;
  } steps[] = {
      {"top off", [&] { top.GetGameObject().SetActive(false); }, {false, false, false}},
      {"middle off too", [&] { middle.GetGameObject().SetActive(false); }, {false, false, false}},
      {"top on", [&] { top.GetGameObject().SetActive(true); }, {true, false, false}},
      {"middle on", [&] { middle.GetGameObject().SetActive(true); }, {true, true, true}},
      {"middle under the hidden one", [&] { middle.SetParent(&hidden); }, {true, false, false}},
      {"hidden one on", [&] { hidden.GetGameObject().SetActive(true); }, {true, true, true}},
      {"hidden one off", [&] { hidden.GetGameObject().SetActive(false); }, {true, false, false}},
      {"middle back to the root", [&] { middle.SetParent(nullptr); }, {true, true, true}},
  };
  EXPECT_EQ(activity(), (std::vector<bool>{true, true, true}));
  for (const auto& step : steps) {
    step.Change();
    EXPECT_EQ(activity(), step.Active) << step.Step;
    // Index 2 is Bottom, which carries the log: the component has to agree with its object without
    // having been touched itself.
    EXPECT_EQ(log->IsActiveAndEnabled(), step.Active[2]) << step.Step;
  }
}

class ComponentSearchTest : public TransformTest {
 protected:
  // Root -> Hidden (inactive) -> HiddenChild [hidden]
  //      -> Shown                -> ShownChild  [shown] -> Leaf
  void SetUp() override {
    // Starts the application, which has to happen before the tree is made.
    TransformTest::SetUp();
    _root = &Make("Root");
    Transform& hidden = Make("Hidden", _root);
    Mark(Make("HiddenChild", &hidden), "hidden");
    // Hidden comes first among the root's children, so a search that failed to skip it would
    // return its marker instead of the shown one.
    hidden.GetGameObject().SetActive(false);
    Transform& shown = Make("Shown", _root);
    _shownChild = &Make("ShownChild", &shown);
    Mark(*_shownChild, "shown");
    _leaf = &Make("Leaf", _shownChild);
  }

  static void Mark(Transform& node, const std::string& label) {
    node.GetGameObject().AddComponent<Marker>()->Label = label;
  }
  // Turns a null result into a word, so a failed search can be compared like the others.
  static std::string LabelOf(const Marker* marker) { return marker ? marker->Label : "none"; }

  Transform* _root = nullptr;
  Transform* _shownChild = nullptr;
  Transform* _leaf = nullptr;
};

TEST_F(ComponentSearchTest, InChildrenSearchesDepthFirstAndSkipsInactiveSubtreesUnlessAsked) {
  // Hidden's subtree is passed over and the search goes on with Shown. With inactive objects
  // included, depth-first order meets HiddenChild first.
  EXPECT_EQ(LabelOf(_root->GetComponentInChildren<Marker>()), "shown");
  EXPECT_EQ(LabelOf(_root->GetComponentInChildren<Marker>(true)), "hidden");
  EXPECT_EQ(LabelOf(_leaf->GetComponentInChildren<Marker>()), "none");
  Mark(*_root, "root");
  // The start node is looked at before its children, so its own marker now wins.
  EXPECT_EQ(LabelOf(_root->GetGameObject().GetComponentInChildren<Marker>()), "root");
  // An inactive start node is skipped like any other, and with it everything below, so the plain
  // search finds nothing even on the root itself.
  _root->GetGameObject().SetActive(false);
  EXPECT_EQ(LabelOf(_root->GetComponentInChildren<Marker>()), "none");
  EXPECT_EQ(LabelOf(_root->GetComponentInChildren<Marker>(true)), "root");
}

TEST_F(ComponentSearchTest, InParentSearchesItselfThenItsAncestorsNearestFirst) {
  EXPECT_EQ(LabelOf(_leaf->GetComponentInParent<Marker>()), "shown");
  EXPECT_EQ(LabelOf(_shownChild->GetComponentInParent<Marker>()), "shown");
  // The search only goes upward: the markers below the root are not seen.
  EXPECT_EQ(LabelOf(_root->GetComponentInParent<Marker>()), "none");
  // With a marker of its own the leaf hides the one on its parent, which was the answer before.
  Mark(*_leaf, "leaf");
  EXPECT_EQ(LabelOf(_leaf->GetGameObject().GetComponentInParent<Marker>()), "leaf");
}

}  // namespace
}  // namespace Engine::Testing
