/*
 * Checks how scenes are loaded by name, at once or over several frames, and how the objects in a
 * scene file are built and linked. SetUp writes two small scenes, starts the application and loads
 * Menu, so a test begins with Menu active. Probe components append to one shared list, which turns
 * the order of destruction and waking into a value to compare. Linker components hold references
 * that loading fills from paths in the JSON.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// A global that the probes of any loaded scene write to, so it outlives a single test; SetUp
// empties it before a test reads it.
std::vector<std::string> g_sceneSteps;

class SceneProbe : public Component {
 public:
  std::string Label;
  ENGINE_FIELDS(Label)

 protected:
  void Awake() override { g_sceneSteps.push_back(Label + ".Awake"); }
  void OnDestroy() override { g_sceneSteps.push_back(Label + ".OnDestroy"); }
};
ENGINE_COMPONENT(SceneProbe)

class SceneLinker : public Component {
 public:
  Ref<GameObject> Target;
  Ref<SceneProbe> Probe;
  ENGINE_FIELDS(Target, Probe)
};
ENGINE_COMPONENT(SceneLinker)

class SceneManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    g_sceneSteps.clear();
    WriteResource("Scenes/Menu.json", R"({"$type": "Scene", "objects": [
      {"name": "Title", "components": [{"$type": "SceneProbe", "Label": "title"}]},
      {"name": "Logo", "components": [{"$type": "SceneProbe", "Label": "logo"}]}]})");
    WriteResource("Scenes/Game.json", R"({"$type": "Scene", "objects": [
      {"name": "Board", "components": [{"$type": "SceneProbe", "Label": "board"}]}]})");
    StartApplication();
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    // Loading Menu has just logged the waking of its two probes. Without this second clear the
    // expected lists would have to begin with those entries.
    g_sceneSteps.clear();
  }

  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* root : App().GetWorld().GetRootObjects(*SceneManager::GetActiveScene())) {
      names.push_back(root->GetName());
    }
    return names;
  }
};

TEST_F(SceneManagerTest, AsyncProgressClimbsToNinetyPercentWaitsForActivationThenCompletes) {
  auto load = SceneManager::LoadSceneAsync("Game");
  ASSERT_NE(load, nullptr);
  // Holding activation back separates loading from switching. Eight frames are more than the load
  // needs, so the extra ones show that it waits.
  load->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int frame = 0; frame < 8; ++frame) {
    App().RunFrame();
    progress.push_back(load->GetProgress());
    EXPECT_FALSE(load->IsDone());
  }
  EXPECT_GT(progress[0], 0.0f);
  EXPECT_LT(progress[0], progress[1]);
  EXPECT_LT(progress[1], 0.9f);
  // The third frame reaches 0.9 and the later ones stay there; the last tenth is kept for the
  // activation that is still withheld.
  for (std::size_t i = 2; i < progress.size(); ++i) EXPECT_FLOAT_EQ(progress[i], 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Menu");
  EXPECT_TRUE(g_sceneSteps.empty());

  load->SetAllowSceneActivation(true);
  App().RunFrame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->GetProgress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Game");
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Board"}));
  EXPECT_FALSE(App().GetScenes().HasLoadsInProgress());
}

TEST_F(SceneManagerTest, WithNoLoadingFramesALoadIsReadyToActivateFromTheStart) {
  App().GetScenes().SetLoadingFrames(0);
  auto load = SceneManager::LoadSceneAsync("Game");
  ASSERT_NE(load, nullptr);
  // Read before a frame has run: with no loading frames to count, the load begins at the waiting
  // point.
  EXPECT_FLOAT_EQ(load->GetProgress(), 0.9f);
  App().RunFrame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Game");
}

TEST_F(SceneManagerTest, ActivationDestroysThePreviousScenesObjectsBeforeTheNewOnesWake) {
  auto load = SceneManager::LoadSceneAsync("Game");
  ASSERT_NE(load, nullptr);
  // Activation isn't held back here, yet the load is not done after its loading frames alone; the
  // switch takes one frame more.
  App().RunFrames(SceneManager::kLoadingFrames);
  EXPECT_FALSE(load->IsDone());
  App().RunFrame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(g_sceneSteps, (std::vector<std::string>{"title.OnDestroy", "logo.OnDestroy", "board.Awake"}));
  EXPECT_EQ(App().GetWorld().Scenes().size(), 2u);
}

TEST_F(SceneManagerTest, AnUnknownSceneGivesNoOperation) {
  // A scene is known by its bare name: "Scenes/Game" is refused although Game.json lies in that
  // folder, and so is a path that climbs out with "..".
  for (const std::string name : {"Missing", "", "../Scenes/Game", "Scenes/Game"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SceneManager::LoadSceneAsync(name), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene(name));
    EXPECT_FALSE(SceneManager::Exists(name));
  }
  EXPECT_TRUE(SceneManager::Exists("Game"));
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Menu");
  EXPECT_FALSE(App().GetScenes().HasLoadsInProgress());
}

TEST_F(SceneManagerTest, SceneObjectsReferToEachOtherByRootedPathsInAnyOrder) {
  // Spawner is listed before Board, so its paths point forward and can't depend on the order of
  // the entries. The same path serves both field types: as a GameObject it gives Slot, as a
  // SceneProbe the component on Slot.
  WriteResource("Scenes/Refs.json", R"({"$type": "Scene", "objects": [
    {"name": "Spawner", "components": [
      {"$type": "SceneLinker", "Target": {"$ref": "Board/Slot"}, "Probe": {"$ref": "Board/Slot"}}]},
    {"name": "Broken", "components": [{"$type": "SceneLinker", "Target": {"$ref": "Board/Missing"}}]},
    {"name": "Board", "children": [
      {"name": "Slot", "components": [{"$type": "SceneProbe", "Label": "slot"}]}]},
    {"name": "Self", "components": [{"$type": "SceneLinker", "Target": {"$ref": "Self"}}]}]})");
  ASSERT_TRUE(SceneManager::LoadScene("Refs"));
  auto* spawner = FindFirstObjectByType<SceneLinker>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(spawner->Target);
  EXPECT_EQ(spawner->Target->GetName(), "Slot");
  EXPECT_EQ(spawner->Target->GetTransform().GetParent()->GetName(), "Board");
  ASSERT_TRUE(spawner->Probe);
  EXPECT_EQ(spawner->Probe->Label, "slot");

  const auto roots = App().GetWorld().GetRootObjects(*SceneManager::GetActiveScene());
  ASSERT_EQ(roots.size(), 4u);
  // Roots keep the order of the file, so index 1 is Broken and index 3 is Self. A path without a
  // match leaves the field empty and logs an error, while the load still succeeds.
  EXPECT_FALSE(roots[1]->GetComponent<SceneLinker>()->Target);
  EXPECT_EQ(roots[3]->GetComponent<SceneLinker>()->Target.Get(), roots[3]);
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Scene 'Scenes/Refs': SceneLinker on 'Broken': 'Target': no GameObject at "
                                      "'Board/Missing' (file " +
                                      (ResourcesRoot() / "Scenes/Refs.json").string() + ")"}));
}

TEST_F(SceneManagerTest, NestedTemplatesBuildWithTheirOverridesAndOwnReferences) {
  // Inside a template a path starts at the template's own root: "Inner" is a child of Cell, not a
  // root of the scene.
  WriteResource("Prefabs/Cell.json", R"({"$type": "GameObject", "name": "Cell",
    "components": [{"$type": "SceneLinker", "Target": {"$ref": "Inner"}}],
    "children": [{"name": "Inner", "components": [{"$type": "SceneProbe", "Label": "inner"}]}]})");
  WriteResource("Scenes/Grid.json", R"({"$type": "Scene", "objects": [
    {"name": "Grid", "children": [
      {"$prefab": "Prefabs/Cell", "name": "CellA", "transform": {"position": [1, 0, 0]}},
      {"$prefab": "Prefabs/Cell", "name": "CellB", "active": false},
      {"$prefab": "Prefabs/Nope", "name": "Fallback"}]},
    {"name": "Pointer", "components": [{"$type": "SceneLinker", "Target": {"$ref": "Grid/CellB/Inner"}}]}]})");
  ASSERT_TRUE(SceneManager::LoadScene("Grid"));
  const auto roots = App().GetWorld().GetRootObjects(*SceneManager::GetActiveScene());
  ASSERT_EQ(roots.size(), 2u);
  Transform& grid = roots[0]->GetTransform();
  ASSERT_EQ(grid.GetChildCount(), 3u);
  Transform& cellA = grid.GetChild(0);
  Transform& cellB = grid.GetChild(1);
  EXPECT_EQ(cellA.GetName(), "CellA");
  EXPECT_EQ(cellB.GetName(), "CellB");
  // The template doesn't exist, but the entry still yields an object with the name given beside
  // it, so the siblings keep their places.
  EXPECT_EQ(grid.GetChild(2).GetName(), "Fallback");
  EXPECT_EQ(cellA.GetPosition(), Vector3(1, 0, 0));
  EXPECT_TRUE(cellA.GetGameObject().IsActiveSelf());
  EXPECT_FALSE(cellB.GetGameObject().IsActiveSelf());
  // Copies of one template must not share links: each cell points at its own Inner.
  for (Transform* cell : {&cellA, &cellB}) {
    EXPECT_EQ(cell->GetGameObject().GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(cell->GetComponent<SceneLinker>()->Target.Get(), &cell->Find("Inner")->GetGameObject());
  }
  EXPECT_EQ(roots[1]->GetComponent<SceneLinker>()->Target.Get(), &cellB.Find("Inner")->GetGameObject());
  // Only the active cell woke.
  EXPECT_EQ(g_sceneSteps, (std::vector<std::string>{"title.OnDestroy", "logo.OnDestroy", "inner.Awake"}));
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Scene 'Scenes/Grid': no template at 'Prefabs/Nope' (file " +
                                      (ResourcesRoot() / "Scenes/Grid.json").string() + ")"}));
}

}  // namespace
}  // namespace Engine::Testing
