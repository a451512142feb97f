/*
 * Records every lifecycle call of a test component in one global list and compares it with the
 * exact order expected for a parent and its child. The objects come from JSON templates that the
 * tests write as resources and instantiate; frames, activation and destruction then drive further
 * steps. Tests clear the list after the setup steps they do not want to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// Shared by all recorders and by all tests in this program, so SetUp empties it before each test.
std::vector<std::string> g_steps;

class StepRecorder : public Component {
 public:
  std::string Label = "recorder";
  Ref<GameObject> Partner;
  // Names the fields that the templates set. Label is filled in before Awake runs, otherwise the
  // first step would be logged as "recorder.Awake".
  ENGINE_FIELDS(Label, Partner)

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const std::string& step) { g_steps.push_back(Label + "." + step); }
};
// Lets a template refer to the class by "$type"; a type name that is not registered is reported
// and skipped, as the test with NoSuchComponent shows.
ENGINE_COMPONENT(StepRecorder)

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    g_steps.clear();
    WriteResource("Prefabs/Pair.json", R"({
      "$type": "GameObject", "name": "Parent",
      "components": [{"$type": "StepRecorder", "Label": "parent", "Partner": {"$ref": "Child"}}],
      "children": [{"name": "Child", "components": [{"$type": "StepRecorder", "Label": "child"}]}]
    })");
    StartApplication();
  }

  GameObject* InstantiatePair() {
    auto pair = Resources::Load<ObjectTemplate>("Prefabs/Pair");
    return Instantiate(*pair);
  }
};

// No frame is run here, so the four steps must come from Instantiate itself. Each object finishes
// Awake and OnEnable before its child begins, and the parent's reference to Child is resolved by
// the time the call returns.
TEST_F(LifecycleTest, InstantiateWakesTheWholeTreeInsideTheCall) {
  GameObject* parent = InstantiatePair();
  EXPECT_EQ(g_steps, (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
  auto* recorder = parent->GetComponent<StepRecorder>();
  ASSERT_TRUE(recorder->Partner);
  EXPECT_EQ(recorder->Partner->GetName(), "Child");
}

// Each phase covers the whole tree before the next one begins: both Starts, then both Updates,
// then both LateUpdates. The second frame has no Start.
TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
  InstantiatePair();
  g_steps.clear();
  App().RunFrames(2);
  EXPECT_EQ(g_steps, (std::vector<std::string>{"parent.Start", "child.Start", "parent.Update", "child.Update",
                                               "parent.LateUpdate", "child.LateUpdate", "parent.Update",
                                               "child.Update", "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsTurnEmpty) {
  GameObject* parent = InstantiatePair();
  Ref<GameObject> child = parent->GetComponent<StepRecorder>()->Partner;
  App().RunFrame();
  g_steps.clear();
  // Only marks the tree: the Ref to the child still holds after this call and turns empty in the
  // frame run next. That frame disables the whole tree before it destroys any of it.
  Destroy(*parent);
  EXPECT_TRUE(child);
  App().RunFrame();
  EXPECT_FALSE(child);
  // A destroyed object runs no further step, only its destruction.
  EXPECT_EQ(g_steps, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                               "child.OnDestroy"}));
}

// Both SetActive calls act at once and reach the child as well, without a frame in between.
TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutAnotherAwake) {
  GameObject* parent = InstantiatePair();
  g_steps.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(g_steps, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnEnable",
                                               "child.OnEnable"}));
}

// While inactive the object has not even had its Awake; the first SetActive(true) runs Awake and
// OnEnable within the call.
TEST_F(LifecycleTest, AnInactiveTemplateWakesAtItsFirstActivation) {
  WriteResource("Prefabs/Sleeper.json", R"({"$type": "GameObject", "active": false,
    "components": [{"$type": "StepRecorder", "Label": "sleeper"}]})");
  GameObject* sleeper = Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Sleeper"));
  EXPECT_TRUE(g_steps.empty());
  sleeper->SetActive(true);
  EXPECT_EQ(g_steps, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
}

// One bad entry does not spoil the rest. The object is still created, and the recorder whose Label
// is a number is still added and keeps its default label.
TEST_F(LifecycleTest, UnknownComponentTypesAndBrokenFieldsAreReportedAndSkipped) {
  WriteResource("Prefabs/Broken.json", R"({"$type": "GameObject", "components": [
    {"$type": "NoSuchComponent"},
    {"$type": "StepRecorder", "Label": 5}]})");
  GameObject* broken = Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Broken"));
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(Captured().Contains("unknown component type 'NoSuchComponent'"));
  EXPECT_TRUE(Captured().Contains("'Label': expected a string"));
  EXPECT_EQ(broken->GetComponent<StepRecorder>()->Label, "recorder");
}

// Under a parent the template's position is an offset: (10, 0, 0) plus (1, 2, 0) gives (11, 2, 0).
// With an explicit position the template's own is replaced, not added, so the copy lands exactly
// on (-3, 4, 0).
TEST_F(LifecycleTest, InstantiateUnderAParentPlacesTheTemplateRelativeToIt) {
  WriteResource("Prefabs/Offset.json", R"({"$type": "GameObject", "transform": {"position": [1, 2, 0]}})");
  GameObject* spawn = GameObject::Create("Spawn");
  spawn->GetTransform().SetPosition({10, 0, 0});
  GameObject* copy = Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Offset"), &spawn->GetTransform());
  EXPECT_EQ(copy->GetTransform().GetPosition(), Vector3(11, 2, 0));
  EXPECT_EQ(copy->GetTransform().GetParent(), &spawn->GetTransform());

  GameObject* placed = Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Offset"), Vector3(-3, 4, 0), RotationZ(90));
  EXPECT_EQ(placed->GetTransform().GetPosition(), Vector3(-3, 4, 0));
  // The angle is worked out from a stored rotation in floating point, so it is compared with a
  // tolerance rather than exactly.
  EXPECT_NEAR(AngleZ(placed->GetTransform().GetRotation()), 90.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine::Testing
