/*
 * Runs the window backend on a virtual X display and checks what a screenshot holds, or why none
 * is written. Both tests keep the same order: start the display, point the environment at it,
 * start the application, install the windowed backend, build a scene, run frames and only then ask
 * for the screenshot. They differ in ReadableFrames, which decides whether frames can be read
 * back. Without Xvfb they are skipped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/virtual_display.h"
#include "tests/engine/render/render_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class WindowScreenshotTest : public EngineFixture {};

TEST_F(WindowScreenshotTest, TheWindowBackendDrawsSpritesIntoAScreenshot) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  auto display = VirtualDisplay::Start();
  ASSERT_TRUE(display) << "Xvfb did not start";
  ScopedEnvironment environment;
  // The environment has to name the display before the backend opens its window.
  UseDisplay(environment, *display);

  WritePng(ResourcesRoot() / "Sprites/Red.png", 100, 100, {230, 40, 40, 255});
  WritePng(ResourcesRoot() / "Sprites/Yellow.png", 100, 100, {240, 220, 30, 255});
  Application& app = StartApplication();
  WindowOptions options;
  options.Width = 270;
  options.Height = 480;
  // The other test leaves this option at its default, and its screenshot is refused.
  options.ReadableFrames = true;
  ASSERT_TRUE(Backends::InstallWindowed(app, options));

  const Color background{0.1f, 0.1f, 0.3f, 1};
  GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(background);
  const std::pair<const char*, Vector3> sprites[] = {
      {"Sprites/Red", {-1, 2, 0}}, {"Sprites/Yellow", {1, -2, 0}}, {"Sprites/Red", {0, 0, 0}}};
  for (const auto& [path, position] : sprites) {
    GameObject* object = GameObject::Create(path);
    object->GetTransform().SetPosition(position);
    // An image of 100 pixels is one unit wide, so each sprite becomes 2 x 2 units. The middle one
    // covers y -1..1 and the others 1..3 and -3..-1, so nothing overlaps the centre.
    object->GetTransform().SetLocalScale({2, 2, 1});
    object->AddComponent<SpriteRenderer>()->SetSprite(Resources::Load<Sprite>(path));
  }
  app.RunFrames(3);
  KeepLoadedLibraries();

  const auto file = Root() / "window.png";
  ASSERT_TRUE(IGraphics::Current()->SaveScreenshot(file));
  const PngPixels shot = ReadPng(file);
  EXPECT_GT(shot.Width, 0);
  EXPECT_GT(shot.Distinct().size(), 1u);
  // The middle sprite covers the centre of the window; the background a corner.
  EXPECT_EQ(shot.At(shot.Width / 2, shot.Height / 2), Rgba(230, 40, 40));
  // The background is given in floats and has to be converted before it can be compared with 8-bit
  // pixels.
  const Color32 corner = ToColor32(background);
  EXPECT_EQ(shot.At(0, 0), Rgba(corner.r, corner.g, corner.b));
  // The display is a local that ends with this test, so the application is stopped while the
  // display still runs.
  StopApplication();
}

TEST_F(WindowScreenshotTest, FramesDrawnStraightToTheWindowAreNotWrittenAndTheLineSaysWhy) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  auto display = VirtualDisplay::Start();
  ASSERT_TRUE(display) << "Xvfb did not start";
  ScopedEnvironment environment;
  UseDisplay(environment, *display);

  Application& app = StartApplication();
  WindowOptions options;
  options.Width = 270;
  options.Height = 480;
  ASSERT_TRUE(Backends::InstallWindowed(app, options));
  GameObject::Create("Camera")->AddComponent<Camera>();
  app.RunFrames(2);
  KeepLoadedLibraries();

  const auto file = Root() / "window.png";
  EXPECT_FALSE(IGraphics::Current()->SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  // ElementsAre also demands that this is the only warning.
  EXPECT_THAT(Captured().Lines(LogChannel::Warning),
              ElementsAre("Graphics: frames go straight to the window and cannot be read back; nothing written to '" +
                          file.string() + "'"));
  StopApplication();
}

}  // namespace
}  // namespace Engine::Testing
