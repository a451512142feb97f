/*
 * Checks how a fitted camera shows a minimum area on screens of different shapes, and how an
 * anchored object stays beside that view. A prefab written as JSON supplies both; tests change the
 * size of the headless backend, run a frame so that the components can react, and then compare
 * world and screen positions. The frame between a resize and its checks is required. The last test
 * uses a plain camera with no fit.
 */
#include "engine/render/camera_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backends/backends.h"
#include "engine/render/null_graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_template.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// A camera that shows at least 9 x 16 units with the world point (-4.5, -1.6) at 0.4 of
// the screen's height on its left edge, and a spawn point just beyond the right edge.
constexpr const char* kView = R"({"$type": "GameObject", "name": "View", "children": [
  {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"$type": "Camera"},
                  {"$type": "CameraFit", "MinVisibleSize": [9, 16], "WorldAnchor": [-4.5, -1.6],
                   "ViewportAnchor": [0, 0.4]}]},
  {"name": "Spawn", "transform": {"position": [0, 0.25, 0]},
   "components": [{"$type": "ViewAnchor", "ViewportX": 1, "OffsetX": 1.6}]}]})";

class CameraFitTest : public EngineFixture {
 protected:
  // 540 x 960 has the same 9:16 shape as the minimum of 9 x 16 units, so the first fit shows
  // exactly the minimum, from -4.5 to 4.5 across.
  void SetUp() override { Backends::InstallHeadless(StartApplication(), {540, 960}); }

  // Needs the headless backend to be current: the cast to a reference throws for any other kind.
  void Resize(Vector2 size) { dynamic_cast<NullGraphics&>(*IGraphics::Current()).SetScreenSize(size); }

  // The JSON has to be written before Load, which names the resource without its extension.
  GameObject& SpawnView() {
    WriteResource("Prefabs/View.json", kView);
    return *Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/View"));
  }
  static Camera& CameraOf(GameObject& view) { return *view.GetTransform().Find("Camera")->GetGameObject().GetComponent<Camera>(); }
  static Transform& SpawnOf(GameObject& view) { return *view.GetTransform().Find("Spawn"); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(CameraFitTest, EveryShapeShowsAtLeastTheMinimumWithTheAnchorInItsPlace) {
  struct Case {
    Vector2 Screen;
    Vector2 Visible;
  };
  // Wider than 9:16 shows 16 units up and more across; narrower, 9 across and more up.
  const Case cases[] = {{{540, 960}, {9, 16}},      {{1280, 720}, {16 * 1280 / 720.0f, 16}},
                        {{1024, 1024}, {16, 16}},   {{320, 480}, {16 * 320 / 480.0f, 16}},
                        {{1680, 720}, {16 * 21 / 9.0f, 16}}, {{411, 960}, {9, 9 * 960 / 411.0f}}};
  // One view goes through all the shapes in turn, so each case also tests the change from the
  // shape before it.
  GameObject& view = SpawnView();
  Camera& camera = CameraOf(view);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.Screen));
    Resize(c.Screen);
    App().RunFrame();
    const WorldRect shown = camera.GetVisibleRect();
    ExpectNear(shown.Size, c.Visible);
    EXPECT_EQ(CameraFit::MainView(), camera.GetComponent<CameraFit>()->GetFittedRect());
    // On 1280 x 720 the anchored world point must land on pixel (0, 288), as 0.4 of 720 is 288.
    ExpectNear(Vector2(camera.WorldToScreenPoint({-4.5f, -1.6f, 0})), {0, 0.4f * c.Screen.y});
    // At 540 x 960 the right edge is 4.5 and the spawn point 6.1; at 1280 x 720 they are about
    // 23.94 and 25.54.
    EXPECT_NEAR(SpawnOf(view).GetPosition().x, shown.Max().x + 1.6f, 1e-3f);
    EXPECT_EQ(SpawnOf(view).GetPosition().y, 0.25f);
  }
}

TEST_F(CameraFitTest, AMoveBetweenResizesStaysAndWhatTheAnchorHoldsKeepsItsPlaceInTheWorld) {
  GameObject& view = SpawnView();
  Camera& camera = CameraOf(view);
  GameObject* walker = GameObject::Create("Walker");
  // Parented first and then placed, so that (3, 0.5) is where the walker stands in the world.
  walker->GetTransform().SetParent(&SpawnOf(view));
  walker->GetTransform().SetPosition({3, 0.5f, 0});
  App().RunFrame();

  // A shake, say: the camera keeps it until the screen changes.
  camera.GetTransform().SetPosition(camera.GetTransform().GetPosition() + Vector3(0.3f, 0, 0));
  App().RunFrame();
  EXPECT_NEAR(camera.GetTransform().GetPosition().x, 0.3f, 1e-4f);
  // 6.1, not the 6.4 that following the shaken camera would give.
  EXPECT_NEAR(SpawnOf(view).GetPosition().x, 4.5f + 1.6f, 1e-4f) << "the anchor follows the fit, not the shake";

  Resize({1680, 720});
  App().RunFrame();
  // The new shape triggers a fresh fit, which puts the left edge back at -4.5 and so drops the 0.3
  // shake.
  EXPECT_NEAR(camera.GetVisibleRect().Min.x, -4.5f, 1e-3f);
  EXPECT_NEAR(SpawnOf(view).GetPosition().x, -4.5f + 16 * 21 / 9.0f + 1.6f, 1e-3f);
  // Its parent has meanwhile moved to about 34.43, which would carry a child along if its world
  // position were not kept.
  EXPECT_EQ(walker->GetTransform().GetPosition(), Vector3(3, 0.5f, 0));
}

TEST_F(CameraFitTest, WithoutAFitTheMainViewIsWhatTheCameraShows) {
  EXPECT_EQ(CameraFit::MainView(), WorldRect{}) << "no camera";
  GameObject* object = GameObject::Create("Camera");
  object->GetTransform().SetPosition({2, 1, -10});
  object->AddComponent<Camera>()->SetOrthographicSize(4);
  // No frame runs between placing the camera and asking, so the answer must come from the camera's
  // present position and size.
  const WorldRect view = CameraFit::MainView();
  // 4 units up either way, and 540 / 960 of that across.
  ExpectNear(view.Min, {2 - 2.25f, 1 - 4});
  ExpectNear(view.Size, {4.5f, 8});
}

}  // namespace
}  // namespace Engine::Testing
