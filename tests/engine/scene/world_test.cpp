/*
 * Drives a running application frame by frame and checks which components run their steps, in what
 * order and in which frame. The probe components append an entry to one global log, g_steps, at
 * each step; a test builds objects, calls RunFrame, and compares the log with a literal list.
 * Entries read label.step@frame, so one comparison covers order and timing together. Changes in
 * the middle of a pass are made through an update hook, whose place among the probes depends on
 * when it was added. Tests that look only at later frames clear the log after the setup frames.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/update_hook.h"

namespace Engine::Testing {
namespace {

// Shared by every probe and by the step classes further down. It outlives a single test, so SetUp
// has to empty it.
std::vector<std::string> g_steps;
// The label of the next probe made by a test, so that even its Awake carries it.
std::string g_nextLabel = "probe";

class WorldProbe : public Component {
 public:
  // The exchange takes the pending label and puts "probe" back, so a label serves one probe only.
  // A probe read from a scene file then has its Label overwritten from the JSON before Awake,
  // which is how "next.Awake@1" comes about.
  WorldProbe() : Label(std::exchange(g_nextLabel, "probe")) {}
  std::string Label;
  ENGINE_FIELDS(Label)

 protected:
  void Awake() override { Record("Awake"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  // The frame number is read when the step runs. Steps that run before the first RunFrame carry
  // @0, and those run between two frames carry the number of the earlier one.
  void Record(const std::string& step) {
    g_steps.push_back(Label + "." + step + "@" + std::to_string(Time::GetFrameCount()));
  }
};
ENGINE_COMPONENT(WorldProbe)

class Thrower final : public Component {
 public:
  // Chooses between an exception derived from std::exception, which has a message, and a thrown
  // int, which has none.
  bool StandardError = true;

 protected:
  void Update() override {
    if (StandardError) throw std::runtime_error("kaboom");
    throw 42;
  }
};

class WorldTest : public EngineFixture {
 protected:
  // The scene files are written before the application starts. Each holds one object with one
  // labelled probe, so a load shows up in the log as "level" or "next".
  void SetUp() override {
    g_steps.clear();
    WriteResource("Scenes/First.json", R"({"$type": "Scene", "objects": [
      {"name": "Level", "components": [{"$type": "WorldProbe", "Label": "level"}]}]})");
    WriteResource("Scenes/Second.json", R"({"$type": "Scene", "objects": [
      {"name": "Next", "components": [{"$type": "WorldProbe", "Label": "next"}]}]})");
    StartApplication();
  }

  World& TheWorld() { return App().GetWorld(); }

  // The label goes in through g_nextLabel because the component is constructed inside
  // AddComponent; setting it on the returned pointer could come too late for Awake.
  static WorldProbe* AddProbe(GameObject& object, const std::string& label) {
    g_nextLabel = label;
    return object.AddComponent<WorldProbe>();
  }

  static std::vector<std::string> StepsOf(const std::string& label) {
    std::vector<std::string> steps;
    for (const auto& step : g_steps) {
      // The dot belongs to the prefix: without it "keeper" would also match the steps of
      // "keeperChild".
      if (step.starts_with(label + ".")) steps.push_back(step);
    }
    return steps;
  }
};

// The objects that must be passed over are all created before "shown", each for its own reason:
// inactive itself, destroyed, or under an inactive parent. A search that missed one of these rules
// would return that object's label instead.
TEST_F(WorldTest, FindFirstObjectByTypeSkipsInactiveAndDestroyedObjects) {
  GameObject* hidden = GameObject::Create("Hidden");
  AddProbe(*hidden, "hidden");
  hidden->SetActive(false);
  GameObject* doomed = GameObject::Create("Doomed");
  AddProbe(*doomed, "doomed");
  // No frame runs between this call and the searches, so the object must be skipped without
  // waiting for an end of frame.
  Destroy(*doomed);
  GameObject* parent = GameObject::Create("InactiveParent");
  GameObject* child = GameObject::Create("ChildOfInactive");
  AddProbe(*child, "child");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  GameObject* shown = GameObject::Create("Shown");
  AddProbe(*shown, "shown");

  EXPECT_EQ(FindFirstObjectByType<WorldProbe>()->Label, "shown");
  // With true, inactive objects count as well, and "hidden" is the first one created.
  EXPECT_EQ(TheWorld().FindFirstObjectByType<WorldProbe>(true)->Label, "hidden");
  shown->SetActive(false);
  EXPECT_EQ(FindFirstObjectByType<WorldProbe>(), nullptr);
  EXPECT_EQ(FindFirstObjectByType<Thrower>(), nullptr);
}

// Only the root is passed to DontDestroyOnLoad; its child has to move to the persistent scene with
// it.
TEST_F(WorldTest, DontDestroyOnLoadObjectsSurviveASceneLoadWhileTheOldScenesObjectsAreDestroyed) {
  ASSERT_TRUE(SceneManager::LoadScene("First"));
  GameObject* keeper = GameObject::Create("Keeper");
  AddProbe(*keeper, "keeper");
  GameObject* keeperChild = GameObject::Create("KeeperChild");
  keeperChild->GetTransform().SetParent(&keeper->GetTransform());
  AddProbe(*keeperChild, "keeperChild");
  DontDestroyOnLoad(*keeper);
  GameObject* local = GameObject::Create("Local");
  AddProbe(*local, "local");
  // A Ref tests false once its object is destroyed, which a raw pointer cannot tell. The keeper
  // pointer is used below only after keeperRef has been asserted.
  const Ref<GameObject> keeperRef(keeper);
  const Ref<GameObject> localRef(local);
  App().RunFrame();
  g_steps.clear();

  // The load is complete when the call returns: the old objects have ended and "next" is awake,
  // all still in frame 1.
  ASSERT_TRUE(SceneManager::LoadScene("Second"));
  EXPECT_FALSE(localRef);
  ASSERT_TRUE(keeperRef);
  EXPECT_EQ(keeper->GetScene(), &TheWorld().GetPersistentScene());
  EXPECT_EQ(keeperChild->GetScene(), &TheWorld().GetPersistentScene());
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Second");
  EXPECT_EQ(g_steps, (std::vector<std::string>{"level.OnDisable@1", "level.OnDestroy@1", "local.OnDisable@1",
                                               "local.OnDestroy@1", "next.Awake@1"}));
  App().RunFrame();
  // The log was not cleared after the load, so this list also shows that the keeper got no
  // OnDisable and no second Awake or Start.
  EXPECT_EQ(StepsOf("keeper"),
            (std::vector<std::string>{"keeper.FixedUpdate@2", "keeper.Update@2", "keeper.LateUpdate@2"}));
}

// Unlike a destroyed object, a destroyed component still finishes its frame: "doomed" runs
// LateUpdate@2 before OnDisable and OnDestroy.
TEST_F(WorldTest, DestroyingAComponentRemovesOnlyItAtTheEndOfTheFrame) {
  GameObject* object = GameObject::Create("Holder");
  WorldProbe* doomed = AddProbe(*object, "doomed");
  AddProbe(*object, "kept");
  App().RunFrame();
  // Looked up before the removal too, so a kept answer would show.
  ASSERT_EQ(object->GetComponents<WorldProbe>().size(), 2u);
  g_steps.clear();
  AddUpdateHook([&](std::int64_t frame) {
    if (frame == 2) Destroy(*doomed);
  });
  // Destroying a Transform has no effect. The count of two at the end is made up of the Transform
  // and "kept".
  Destroy(object->GetTransform());
  App().RunFrames(2);
  EXPECT_EQ(StepsOf("doomed"),
            (std::vector<std::string>{"doomed.FixedUpdate@2", "doomed.Update@2", "doomed.LateUpdate@2",
                                      "doomed.OnDisable@2", "doomed.OnDestroy@2"}));
  // Three steps in each of frames 2 and 3 make six, which leaves no room for an OnDisable.
  EXPECT_EQ(StepsOf("kept").size(), 6u);
  ASSERT_EQ(object->GetComponents<WorldProbe>().size(), 1u);
  EXPECT_EQ(object->GetComponent<WorldProbe>()->Label, "kept");
  EXPECT_EQ(object->Components().size(), 2u);
}

// Destroying an object marks its children at once, and the mark also reaches an object attached to
// it later in the same frame. Neither probe gets its LateUpdate, though OnDisable and OnDestroy
// still run in that frame.
TEST_F(WorldTest, DestroyStopsTheWholeSubtreeAtOnceAndWhatMovesUnderIt) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  GameObject* mover = GameObject::Create("Mover");
  AddProbe(*child, "child");
  AddProbe(*mover, "mover");
  App().RunFrame();
  AddUpdateHook([&](std::int64_t frame) {
    if (frame != 2) return;
    Destroy(*parent);
    // The parent is already marked here, so the mover takes on the mark by being attached.
    mover->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_TRUE(child->IsBeingDestroyed());
    EXPECT_TRUE(mover->IsBeingDestroyed());
  });
  g_steps.clear();
  App().RunFrame();
  // Both ran their Update before the hook's, and nothing after it but their end.
  for (const std::string label : {"child", "mover"}) {
    auto steps = StepsOf(label);
    // FixedUpdate of frame 2 comes before the hook and says nothing about the destruction, so it
    // is dropped from the comparison.
    std::erase(steps, label + ".FixedUpdate@2");
    EXPECT_EQ(steps, (std::vector<std::string>{label + ".Update@2", label + ".OnDisable@2", label + ".OnDestroy@2"}));
  }
}

// Screen nests the same Panel template twice, once switched off and once renamed. Cell sits two
// levels below each panel and sets no activity itself, so a difference between the two cells can
// only come from the panel above.
TEST_F(WorldTest, TemplateActivityHidesTheChildrenOfANestedTemplate) {
  WriteResource("Prefabs/Panel.json", R"({"$type": "GameObject", "name": "Panel",
    "children": [{"name": "Row", "children": [{"name": "Cell", "components": [{"$type": "WorldProbe"}]}]}]})");
  WriteResource("Prefabs/Screen.json", R"({"$type": "GameObject", "name": "Screen",
    "children": [{"$prefab": "Prefabs/Panel", "active": false}, {"$prefab": "Prefabs/Panel", "name": "Shown"}]})");
  const auto screenTemplate = Resources::Load<ObjectTemplate>("Prefabs/Screen");
  ASSERT_NE(screenTemplate, nullptr);
  GameObject* screen = Instantiate(*screenTemplate);
  ASSERT_NE(screen, nullptr);
  const Transform* hiddenCell = screen->GetTransform().Find("Panel/Row/Cell");
  const Transform* shownCell = screen->GetTransform().Find("Shown/Row/Cell");
  ASSERT_TRUE(hiddenCell && shownCell);
  EXPECT_FALSE(hiddenCell->GetGameObject().IsActiveInHierarchy());
  EXPECT_TRUE(shownCell->GetGameObject().IsActiveInHierarchy());
  EXPECT_FALSE(hiddenCell->GetGameObject().GetComponent<WorldProbe>()->IsActiveAndEnabled());
  // Switching the panel on is enough to bring the cell back, so the inactive state belonged to the
  // panel and was not copied into its children.
  screen->GetTransform().Find("Panel")->GetGameObject().SetActive(true);
  EXPECT_TRUE(hiddenCell->GetGameObject().IsActiveInHierarchy());
}

// Awake runs in the frame the component is added, but LateUpdate of that frame is skipped. Start
// waits for frame 3, where it comes ahead of FixedUpdate.
TEST_F(WorldTest, AComponentAddedDuringUpdateRunsNoStepUntilTheNextFrame) {
  GameObject* object = GameObject::Create("Holder");
  AddUpdateHook([&](std::int64_t frame) {
    if (frame == 2) AddProbe(*object, "late");
  });
  App().RunFrames(3);
  EXPECT_EQ(g_steps, (std::vector<std::string>{"late.Awake@2", "late.Start@3", "late.FixedUpdate@3", "late.Update@3",
                                               "late.LateUpdate@3"}));
}

// Each frame's Update, as "label@frame", in the order they ran.
std::vector<std::string> UpdatesIn(const std::vector<std::string>& steps) {
  std::vector<std::string> updates;
  for (const auto& step : steps) {
    // The leading dot keeps ".FixedUpdate@" and ".LateUpdate@" from matching. The pattern is eight
    // characters long, so dot + 7 is the position of '@': "first.Update@1" has its dot at 5 and
    // gives "first" + "@1".
    const auto dot = step.find(".Update@");
    if (dot != std::string::npos) updates.push_back(step.substr(0, dot) + step.substr(dot + 7));
  }
  return updates;
}

// A component that comes back takes its old place instead of going to the end. "second" is off in
// frame 2 and runs ahead of "third" in frame 3; "first" is off in frame 3 and leads again in frame
// 4.
TEST_F(WorldTest, DisabledOrDeactivatedComponentsSkipThePassesAndComeBackInTheOrderTheyWoke) {
  WorldProbe* first = AddProbe(*GameObject::Create("First"), "first");
  WorldProbe* second = AddProbe(*GameObject::Create("Second"), "second");
  AddProbe(*GameObject::Create("Third"), "third");
  App().RunFrame();
  second->SetEnabled(false);
  App().RunFrame();
  second->SetEnabled(true);
  first->GetGameObject().SetActive(false);
  App().RunFrame();
  first->GetGameObject().SetActive(true);
  App().RunFrame();
  EXPECT_EQ(UpdatesIn(g_steps), (std::vector<std::string>{"first@1", "second@1", "third@1", "first@2", "third@2",
                                                          "second@3", "third@3", "first@4", "second@4", "third@4"}));
}

// The hook is created after "before" and ahead of the other probes, so in frame 2 it acts in the
// middle of the Update pass. What it changes must count for the components after it, while the
// Update that "before" has already run stays in the log.
TEST_F(WorldTest, ChangesMadeByAStepReachTheComponentsStillToRunInTheSamePass) {
  WorldProbe* before = AddProbe(*GameObject::Create("Before"), "before");
  GameObject* hookObject = nullptr;
  WorldProbe* disabled = nullptr;
  WorldProbe* reenabled = nullptr;
  GameObject* deactivated = nullptr;
  GameObject* destroyed = nullptr;
  // The lambda captures the pointers by reference while they are still null. They are filled in
  // before the first frame, and the frame check keeps them from being used earlier than frame 2.
  UpdateHook& hook = AddUpdateHook([&](std::int64_t frame) {
    if (frame != 2) return;
    before->SetEnabled(false);
    disabled->SetEnabled(false);
    reenabled->SetEnabled(true);
    deactivated->SetActive(false);
    // Unlike Destroy, this ends the object inside the pass: OnDisable and OnDestroy follow
    // FixedUpdate@2 with no Update between them.
    TheWorld().DestroyImmediate(*destroyed);
    AddProbe(*hookObject, "added");
  });
  hookObject = &hook.GetGameObject();
  disabled = AddProbe(*GameObject::Create("Disabled"), "disabled");
  reenabled = AddProbe(*GameObject::Create("Reenabled"), "reenabled");
  deactivated = GameObject::Create("Deactivated");
  AddProbe(*deactivated, "deactivated");
  destroyed = GameObject::Create("Destroyed");
  AddProbe(*destroyed, "destroyed");
  AddProbe(*GameObject::Create("After"), "after");
  App().RunFrame();
  // Switched off between the frames so that the hook finds it disabled and its Update@2 can only
  // come from being enabled in mid-pass.
  reenabled->SetEnabled(false);
  g_steps.clear();
  App().RunFrames(2);
  EXPECT_EQ(UpdatesIn(g_steps),
            (std::vector<std::string>{"before@2", "reenabled@2", "after@2", "reenabled@3", "after@3", "added@3"}));
  EXPECT_EQ(StepsOf("destroyed"),
            (std::vector<std::string>{"destroyed.FixedUpdate@2", "destroyed.OnDisable@2", "destroyed.OnDestroy@2"}));
  for (const std::string label : {"before", "disabled", "deactivated"}) {
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), label + ".LateUpdate@2"), 0) << label;
  }
  EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "reenabled.LateUpdate@2"), 1);
}

// The loader wakes first, so its hook loads the new scene before "a" to "d" have had their Update
// in frame 2. They are gone from that point, yet the keeper behind them must be neither skipped
// nor run twice, and "next" waits until frame 3.
TEST_F(WorldTest, ASceneLoadedFromAnUpdateLeavesTheRestOfThePassToTheSurvivors) {
  UpdateHook& loader = AddUpdateHook([](std::int64_t frame) {
    if (frame == 2) SceneManager::LoadScene("Second");
  });
  // Without this, loading "First" on the next line would destroy the hook before any frame had
  // run.
  DontDestroyOnLoad(loader.GetGameObject());
  ASSERT_TRUE(SceneManager::LoadScene("First"));
  for (const std::string label : {"a", "b", "c", "d"}) AddProbe(*GameObject::Create(label), label);
  GameObject* keeper = GameObject::Create("Keeper");
  AddProbe(*keeper, "keeper");
  DontDestroyOnLoad(*keeper);
  App().RunFrame();
  g_steps.clear();
  App().RunFrames(2);
  EXPECT_EQ(UpdatesIn(g_steps), (std::vector<std::string>{"keeper@2", "keeper@3", "next@3"}));
  EXPECT_EQ(StepsOf("keeper"),
            (std::vector<std::string>{"keeper.FixedUpdate@2", "keeper.Update@2", "keeper.LateUpdate@2",
                                      "keeper.FixedUpdate@3", "keeper.Update@3", "keeper.LateUpdate@3"}));
}

// Components that have their frame steps in the ways a game's types may: overridden in
// public or in private, inherited from a base that overrides them, only one of them.
class PublicSteps : public Component {
 public:
  void FixedUpdate() override { g_steps.emplace_back("FixedUpdate"); }
  void Update() override { g_steps.emplace_back("Update"); }
  void LateUpdate() override { g_steps.emplace_back("LateUpdate"); }
};

// Access is checked on the type a call is made through, so a virtual call from the base still
// reaches a private override.
class PrivateSteps final : public Component {
 private:
  void FixedUpdate() override { g_steps.emplace_back("FixedUpdate"); }
  void Update() override { g_steps.emplace_back("Update"); }
  void LateUpdate() override { g_steps.emplace_back("LateUpdate"); }
};

class UpdatingBase : public Component {
 protected:
  void Update() override { g_steps.emplace_back("Update"); }
};

// Declares no step of its own, so Update has to be found through the base class.
class InheritedUpdate final : public UpdatingBase {};

class LateUpdateOnly final : public Component {
 protected:
  void LateUpdate() override { g_steps.emplace_back("LateUpdate"); }
};

// Add holds the code that attaches the component, so a case can choose the way it is made as well
// as its type. Steps is the whole log of one frame, in order.
struct FrameStepCase {
  std::string Name;
  std::function<void(GameObject&)> Add;
  std::vector<std::string> Steps;
  friend void PrintTo(const FrameStepCase& c, std::ostream* out) { *out << c.Name; }
};

class FrameStepTest : public WorldTest, public ::testing::WithParamInterface<FrameStepCase> {};

TEST_P(FrameStepTest, RunsEveryStepTheTypeHasInEachPass) {
  // The first frame passes before the log is cleared. It has no FixedUpdate, so only a later frame
  // can show all three steps.
  GetParam().Add(*GameObject::Create("Holder"));
  App().RunFrame();
  g_steps.clear();
  // The second frame holds one physics step.
  App().RunFrame();
  EXPECT_EQ(g_steps, GetParam().Steps);
}

const std::vector<std::string> kEveryFrameStep = {"FixedUpdate", "Update", "LateUpdate"};

// The last case hands over a finished component in a unique_ptr instead of letting AddComponent
// construct it, and must get the same steps. The names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameStepTest,
    ::testing::Values(
        FrameStepCase{"Public", [](GameObject& object) { object.AddComponent<PublicSteps>(); }, kEveryFrameStep},
        FrameStepCase{"Private", [](GameObject& object) { object.AddComponent<PrivateSteps>(); }, kEveryFrameStep},
        FrameStepCase{"Inherited", [](GameObject& object) { object.AddComponent<InheritedUpdate>(); }, {"Update"}},
        FrameStepCase{"OneOnly", [](GameObject& object) { object.AddComponent<LateUpdateOnly>(); }, {"LateUpdate"}},
        FrameStepCase{"MadeByTheCaller",
                      [](GameObject& object) { object.AddComponent(std::make_unique<PublicSteps>()); },
                      kEveryFrameStep}),
    [](const auto& testCase) { return testCase.param.Name; });

struct ThrowCase {
  std::string Name;
  bool StandardError;
  std::string Line;
  friend void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.Name; }
};

class UpdateErrorTest : public WorldTest, public ::testing::WithParamInterface<ThrowCase> {};

// The thrower stands between two probes: "after" must still get its Update in the same pass, and
// its LateUpdate.
TEST_P(UpdateErrorTest, IsWrittenToTheConsoleAndTheFrameGoesOn) {
  AddProbe(*GameObject::Create("Before"), "before");
  GameObject::Create("Bad")->AddComponent<Thrower>()->StandardError = GetParam().StandardError;
  AddProbe(*GameObject::Create("After"), "after");
  App().RunFrames(2);
  // One line per frame: the thrower is not switched off after its first exception, so two frames
  // give the same line twice.
  EXPECT_EQ(Captured().Lines(LogChannel::Error), std::vector<std::string>(2, GetParam().Line));
  EXPECT_EQ(StepsOf("after"),
            (std::vector<std::string>{"after.Awake@0", "after.Start@1", "after.Update@1", "after.LateUpdate@1",
                                      "after.FixedUpdate@2", "after.Update@2", "after.LateUpdate@2"}));
  EXPECT_EQ(Time::GetFrameCount(), 2);
}

// The text after the colon is what() for a standard exception. A thrown int carries no message, so
// a fixed text takes its place.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UpdateErrorTest,
    ::testing::Values(ThrowCase{"Standard", true, "Unhandled exception in Thrower.Update on 'Bad': kaboom"},
                      ThrowCase{"UnknownType", false, "Unhandled exception in Thrower.Update on 'Bad': unknown error"}),
    [](const auto& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace Engine::Testing
