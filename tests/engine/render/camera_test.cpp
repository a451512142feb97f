/*
 * Checks the conversion between world and screen points, the choice of the main camera, and the
 * screen's size and safe area. The tests run on a headless screen of 540 x 960, and the expected
 * pixels are worked out from that size. The z of a screen point carries the distance in front of
 * the camera, which the way back to the world needs in order to restore the point.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class CameraTest : public EngineFixture {
 protected:
  void SetUp() override { Backends::InstallHeadless(StartApplication(), {540, 960}); }

  // The size is half the visible height in world units, and the angle turns the camera about z.
  // The new camera is untagged and stays in the scene, so it takes part in the choice of the main
  // camera.
  Camera& MakeCamera(const Vector3& position, float size, float degrees = 0) {
    GameObject* object = GameObject::Create("Camera");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(RotationZ(degrees));
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    return *camera;
  }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, TheCameraCentreIsTheScreenCentreAndTheSizeIsHalfTheHeight) {
  Camera& camera = MakeCamera({2, 1, -10}, 5);
  ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {270, 480, 10});
  // Five units up equals the camera's size, so the point lands on the top edge: 480 + 5 * 96 =
  // 960. The z of 10 is the way from -10 to 0.
  ExpectNear(camera.WorldToScreenPoint({2, 6, 0}), {270, 960, 10});
  // 96 pixels per unit; the width follows the aspect.
  ExpectNear(camera.WorldToScreenPoint({2 - 270.0f / 96, -4, 0}), {0, 0, 10});
  EXPECT_FLOAT_EQ(camera.GetPixelsPerUnit(), 96);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
  struct Case {
    Vector3 Position;
    float Size;
    float Degrees;
  };
  // The last camera stands at z 0, so points with z 0 have no depth at all and must still come
  // back.
  const Case cases[] = {{{0, 0, -10}, 5, 0}, {{3, -7, -1}, 2.5f, 0}, {{-1, 2, -5}, 8, 30}, {{10, 10, 0}, 0.5f, -90}};
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 7.25f, 1}};
  for (const Case& c : cases) {
    Camera& camera = MakeCamera(c.Position, c.Size, c.Degrees);
    for (const Vector3& point : points) {
      ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), point);
    }
    // A frame follows Destroy so that the old camera does not linger into the next case.
    Destroy(camera.GetGameObject());
    App().RunFrame();
  }
}

TEST_F(CameraTest, ARotatedCameraTurnsTheWorldTheOtherWay) {
  Camera& camera = MakeCamera({0, 0, -10}, 5, 90);
  // The camera's up is world -x, so a point to the world's left shows above the centre.
  ExpectNear(camera.WorldToScreenPoint({-1, 0, 0}), {270, 480 + 96, 10});
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
  EXPECT_EQ(Camera::GetMain(), nullptr);
  Camera& first = MakeCamera({0, 0, 0}, 5);
  Camera& second = MakeCamera({0, 0, 0}, 5);
  EXPECT_EQ(Camera::GetMain(), &first);
  // The tag outweighs the order of creation, which had favoured the first camera.
  second.GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::GetMain(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::GetMain(), &first);
  // The second camera is still disabled here, and an inactive object rules out its camera too, so
  // none is left.
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::GetMain(), nullptr);
}

TEST_F(CameraTest, TheScreenIsTheBackendsDrawableAreaUnlessASafeAreaIsSet) {
  EXPECT_EQ(Screen::GetWidth(), 540);
  EXPECT_EQ(Screen::GetHeight(), 960);
  EXPECT_EQ(Screen::GetSafeArea().Size, Vector2(540, 960));
  Screen::SetSafeArea(ScreenRect{{0, 40}, {540, 880}});
  EXPECT_EQ(Screen::GetSafeArea().Min, Vector2(0, 40));
  // Passing nullopt removes the area set above, and Min returns from (0, 40) to the corner of the
  // full screen.
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::GetSafeArea().Min, Vector2(0, 0));
}

}  // namespace
}  // namespace Engine::Testing
