#include "engine/render/sdl_graphics.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/os/quality_settings.h"
#include "engine/render/font.h"
#include "engine/render/null_graphics.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/text_texture_cache.h"
#include "tests/common/engine_fixture.h"
#include "tests/engine/render/render_test_support.h"

namespace Engine::Testing {
namespace {

constexpr std::array<Vector2, 4> kWhole{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};

std::array<Vector2, 4> Rect(float left, float bottom, float right, float top) {
  return {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, top), Vector2(left, top)};
}

// The SDL backend on SDL's software renderer, drawing into memory: no display needed.
class SdlGraphicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    StartApplication();
    _graphics = SdlGraphics::CreateOffscreen(200, 100);
    ASSERT_NE(_graphics, nullptr);
  }

  PngPixels Shot() {
    const auto file = Root() / "shots/frame.png";
    EXPECT_TRUE(_graphics->SaveScreenshot(file));
    return ReadPng(file);
  }

  std::shared_ptr<SdlGraphics> _graphics;
};

TEST_F(SdlGraphicsTest, ScreenSpaceHasItsOriginAtTheBottomLeft) {
  _graphics->BeginFrame(Color::Black());
  _graphics->DrawQuad(nullptr, Rect(0, 0, 50, 20), kWhole, {1, 0, 0, 1});
  _graphics->EndFrame();
  const PngPixels shot = Shot();
  ASSERT_EQ(shot.Width, 200);
  ASSERT_EQ(shot.Height, 100);
  EXPECT_EQ(shot.At(10, 95), Rgba(255, 0, 0));  // image rows count from the top
  EXPECT_EQ(shot.At(10, 5), Rgba(0, 0, 0));
  EXPECT_EQ(shot.At(100, 95), Rgba(0, 0, 0));
}

TEST_F(SdlGraphicsTest, TexturesAreShownUprightAndTinted) {
  // An image with a green top half and a blue bottom half, as image files count.
  const auto file = Root() / "halves.png";
  {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 0, 0, 255, 255));
    SDL_Rect top{0, 0, 8, 4};
    SDL_FillRect(image, &top, SDL_MapRGBA(image->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(image, file.c_str()), 0);
    SDL_FreeSurface(image);
  }
  const auto texture = _graphics->LoadTexture(file);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 8);
  _graphics->BeginFrame(Color::Black());
  _graphics->DrawQuad(texture.get(), Rect(0, 0, 100, 100), kWhole, Color::White());
  _graphics->DrawQuad(texture.get(), Rect(100, 0, 200, 100), kWhole, {1, 0, 0, 1});
  _graphics->EndFrame();
  const PngPixels shot = Shot();
  EXPECT_EQ(shot.At(50, 10), Rgba(0, 255, 0));
  EXPECT_EQ(shot.At(50, 90), Rgba(0, 0, 255));
  // A red tint leaves nothing of green or blue.
  EXPECT_EQ(shot.At(150, 10), Rgba(0, 0, 0));
}

TEST_F(SdlGraphicsTest, TextIsDrawnInTheColoursOfItsMarkupInsideItsBox) {
  TextStyle style;
  style.Size = 40;
  style.Alignment = TextAlignment::UpperLeft;
  _graphics->BeginFrame(Color::Black());
  _graphics->DrawText("<color=#FF0000FF>MM</color><color=#0000FF>MM</color>", style, {{0, 0}, {200, 100}});
  _graphics->EndFrame();
  const PngPixels shot = Shot();
  bool redInTheLeftTop = false;
  bool blueInTheRightTop = false;
  bool anythingInTheBottomHalf = false;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      const std::uint32_t pixel = shot.At(x, y);
      if (y >= 50 && pixel != Rgba(0, 0, 0)) anythingInTheBottomHalf = true;
      if (y < 50 && x < 60 && pixel == Rgba(255, 0, 0)) redInTheLeftTop = true;
      if (y < 50 && x >= 60 && pixel == Rgba(0, 0, 255)) blueInTheRightTop = true;
    }
  }
  EXPECT_TRUE(redInTheLeftTop);
  EXPECT_TRUE(blueInTheRightTop);
  EXPECT_FALSE(anythingInTheBottomHalf);
}

TEST_F(SdlGraphicsTest, TheScreenshotIsTheLastFinishedFrame) {
  EXPECT_FALSE(_graphics->SaveScreenshot(Root() / "early.png"));
  _graphics->BeginFrame({0, 1, 0, 1});
  _graphics->EndFrame();
  _graphics->BeginFrame({1, 0, 0, 1});
  EXPECT_FALSE(_graphics->SaveScreenshot(Root() / "during.png"));
  _graphics->EndFrame();
  EXPECT_EQ(Shot().Distinct(), (std::set<std::uint32_t>{Rgba(255, 0, 0)}));
  EXPECT_EQ(Captured().Lines(LogChannel::Warning).size(), 2u);
}

TEST_F(SdlGraphicsTest, TexturesOfAnotherBackendAreNotDrawn) {
  WritePng(Root() / "white.png", 4, 4, {255, 255, 255, 255});
  NullGraphics headless;
  const auto foreign = headless.LoadTexture(Root() / "white.png");
  ASSERT_NE(foreign, nullptr);
  _graphics->BeginFrame(Color::Black());
  _graphics->DrawQuad(foreign.get(), Rect(0, 0, 200, 100), kWhole, Color::White());
  _graphics->EndFrame();
  EXPECT_EQ(Shot().Distinct(), (std::set<std::uint32_t>{Rgba(0, 0, 0)}));
  EXPECT_TRUE(Captured().Contains("another backend"));
}

TEST(TextTextureCache, KeepsTheMostRecentlyUsedWithinItsCapacity) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const auto font = Font::GetDefault();
  ASSERT_NE(font, nullptr);
  TTF_Font* face = font->GetFace(20);
  {
    TextTextureCache cache(2);
    SDL_Texture* first = cache.Get(renderer, face, "f", "first").Texture;
    ASSERT_NE(first, nullptr);
    cache.Get(renderer, face, "f", "second");
    EXPECT_EQ(cache.Get(renderer, face, "f", "first").Texture, first);
    cache.Get(renderer, face, "f", "third");
    EXPECT_EQ(cache.Size(), 2u);
    // "second" was the least recently used; "first" stayed.
    EXPECT_EQ(cache.Get(renderer, face, "f", "first").Texture, first);
    // The same text in another face is another texture.
    EXPECT_NE(cache.Get(renderer, face, "g", "first").Texture, first);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Images are sampled as the quality level in force says when they are loaded; a change
// of level reaches images loaded before it only with expensive changes allowed.
class TextureFilteringTest : public SdlGraphicsTest {
 protected:
  std::shared_ptr<SdlTexture> Load() {
    const auto file = Root() / "tile.png";
    WritePng(file, 4, 4, Color32{200, 100, 50, 255});
    return std::dynamic_pointer_cast<SdlTexture>(_graphics->LoadTexture(file));
  }

  static const QualityLevelSettings& Level(int index) {
    QualitySettings::SetQualityLevel(index);
    return QualitySettings::GetLevel();
  }
};

TEST_F(TextureFilteringTest, ACheapChangeReachesOnlyImagesLoadedAfterIt) {
  const auto before = Load();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->GetFiltering(), TextureFiltering::Linear);
  _graphics->ApplyQualityLevel(Level(0), false);
  EXPECT_EQ(before->GetFiltering(), TextureFiltering::Linear);
  EXPECT_EQ(Load()->GetFiltering(), TextureFiltering::Nearest);
}

TEST_F(TextureFilteringTest, AnExpensiveChangeRefiltersEveryLoadedImage) {
  const auto first = Load();
  const auto second = Load();
  ASSERT_NE(first, nullptr);
  _graphics->ApplyQualityLevel(Level(0), true);
  EXPECT_EQ(first->GetFiltering(), TextureFiltering::Nearest);
  EXPECT_EQ(second->GetFiltering(), TextureFiltering::Nearest);
  _graphics->ApplyQualityLevel(Level(3), true);
  EXPECT_EQ(first->GetFiltering(), TextureFiltering::Linear);
}

TEST_F(TextureFilteringTest, ANewBackendFollowsTheLevelInForce) {
  QualitySettings::SetQualityLevel(0);
  _graphics = SdlGraphics::CreateOffscreen(20, 20);
  ASSERT_NE(_graphics, nullptr);
  EXPECT_EQ(Load()->GetFiltering(), TextureFiltering::Nearest);
}

}  // namespace
}  // namespace Engine::Testing
