/*
 * Draws a simulated interstitial in a window on a virtual X display and compares the pixels of two
 * screenshots, one before the ad and one during it. The set-up goes from the outside in: display
 * and environment, ad settings, application, window and graphics, ad SDK, then a camera with a
 * plain background and the ad manager. Where Xvfb is not installed the test is skipped.
 */
#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "platform/ads/ad_overlay_pass.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/png_pixels.h"
#include "tests/common/virtual_display.h"

namespace Platform::Ads::Testing {
namespace {

using Engine::Testing::Rgba;

class AdOverlayScreenshotTest : public Engine::Testing::EngineFixture {
 protected:
  Engine::Testing::PngPixels Screenshot(const char* name) {
    const auto file = Root() / name;
    // This has to be EXPECT: the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(Engine::IGraphics::Current()->SaveScreenshot(file));
    return Engine::Testing::ReadPng(file);
  }
};

TEST_F(AdOverlayScreenshotTest, AShownInterstitialCoversTheWindowWithTheTestAd) {
  if (!Engine::Testing::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  auto display = Engine::Testing::VirtualDisplay::Start();
  ASSERT_TRUE(display) << "Xvfb did not start";
  Engine::Testing::ScopedEnvironment environment;
  Engine::Testing::UseDisplay(environment, *display);

  // A failure rate of 0 makes the load certain, and its 0.1 s fit into the 0.2 s advanced before
  // the ad must be ready.
  WriteResource("Platform/AdSdkSettings.json", R"({"FailRate": 0, "InterstitialLoadSeconds": 0.1})");
  Engine::Application& app = StartApplication();
  Engine::WindowOptions options;
  options.Width = 270;
  options.Height = 480;
  options.ReadableFrames = true;
  ASSERT_TRUE(Engine::Backends::InstallWindowed(app, options));
  SimulatedAdSdk::Install(app);
  const Engine::Color background{0.2f, 0.6f, 0.3f, 1};
  Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetBackgroundColor(background);
  auto manager = AdSdk::Current().BuildManager();
  app.Advance(0.2);
  ASSERT_TRUE(manager->IsReadyAd(AdFormat::Interstitial));
  Engine::Testing::KeepLoadedLibraries();

  const auto game = Screenshot("game.png");
  const Engine::Color32 green = Engine::ToColor32(background);
  ASSERT_GT(game.Width, 0);
  // Shows that the background is really on screen before the ad, without which its absence later
  // would prove nothing. Both sides use the same colour conversion, so rounding cannot tell them
  // apart.
  EXPECT_EQ(game.At(game.Width / 2, game.Height / 2), Rgba(green.r, green.g, green.b));

  manager->ShowAd(AdFormat::Interstitial);
  app.RunFrames(3);
  const auto ad = Screenshot("ad.png");
  const Engine::Color32 backdrop = Engine::ToColor32(AdOverlayPass::kBackdrop);
  // Two points just inside opposite corners show that the backdrop spans the whole window.
  EXPECT_EQ(ad.At(2, 2), Rgba(backdrop.r, backdrop.g, backdrop.b));
  EXPECT_EQ(ad.At(ad.Width - 3, ad.Height - 3), Rgba(backdrop.r, backdrop.g, backdrop.b));
  EXPECT_EQ(ad.Distinct().count(Rgba(green.r, green.g, green.b)), 0u) << "no part of the game shows through";
  // The backdrop alone would give one colour, so more than two mean that something is drawn on top
  // of it.
  EXPECT_GT(ad.Distinct().size(), 2u) << "the label and the countdown are drawn";
  StopApplication();
}

}  // namespace
}  // namespace Platform::Ads::Testing
