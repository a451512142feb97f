/*
 * Draws frames with the SDL backend in memory and checks the resulting pixels. A drawing test
 * begins a frame, draws, ends it and then takes a shot, which saves the frame as a PNG and reads
 * it back; a frame has to be finished before it can be saved. Drawing counts y upwards from the
 * bottom while image rows count downwards, so expected positions are flipped. Further tests drive
 * the text texture cache on a renderer of their own, and check which filtering loaded images get
 * from the quality level.
 */
#include "engine/render/sdl_graphics.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/os/graphics_quality.h"
#include "engine/render/font.h"
#include "engine/render/null_graphics.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/text_texture_cache.h"
#include "engine/render/texture_atlas.h"
#include "tests/common/engine_fixture.h"
#include "tests/engine/render/render_test_support.h"

namespace Engine::Testing {
namespace {

// The corners of a whole texture in the order Rect uses: bottom left, bottom right, top right, top
// left. The two must agree, or the picture would be turned or mirrored.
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
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the backend
    // without a check.
    ASSERT_NE(_graphics, nullptr);
  }

  // Expects a finished frame. GoogleTest's ASSERT macros cannot be used in a function that returns
  // a value, so a failed save is recorded and the read is tried all the same.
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
  // The 8 image rows are stretched over 100, so the colours meet near row 50. Rows 10 and 90 lie
  // well away from there, where linear filtering would mix the two.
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
  // One tag gives its colour with alpha digits and the other without; both must come out at full
  // strength.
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
      // Glyph edges are blends with the background, so one pixel of the pure colour on the proper
      // side is enough.
      if (y < 50 && x < 60 && pixel == Rgba(255, 0, 0)) redInTheLeftTop = true;
      if (y < 50 && x >= 60 && pixel == Rgba(0, 0, 255)) blueInTheRightTop = true;
    }
  }
  EXPECT_TRUE(redInTheLeftTop);
  EXPECT_TRUE(blueInTheRightTop);
  EXPECT_FALSE(anythingInTheBottomHalf);
}

TEST_F(SdlGraphicsTest, AnOutlineRimsTheGlyphsUnderTheTextAndNothingElse) {
  // White text on grey, with and without a black rim of 3 px.
  for (const float width : {0.0f, 3.0f}) {
    TextStyle style;
    style.Size = 48;
    style.OutlineWidth = width;
    // A grey background keeps both the white text and the black rim apart from it.
    _graphics->BeginFrame({0.5f, 0.5f, 0.5f, 1});
    _graphics->DrawText("HI", style, {{0, 0}, {200, 100}});
    _graphics->EndFrame();
    const PngPixels shot = Shot();
    std::vector<std::pair<int, int>> white;
    std::vector<std::pair<int, int>> black;
    for (int y = 0; y < shot.Height; ++y) {
      for (int x = 0; x < shot.Width; ++x) {
        if (shot.At(x, y) == Rgba(255, 255, 255)) white.emplace_back(x, y);
        if (shot.At(x, y) == Rgba(0, 0, 0)) black.emplace_back(x, y);
      }
    }
    ASSERT_FALSE(white.empty()) << "the text itself stays white over its rim; width " << width;
    if (width == 0) {
      // A width of 0 means no outline at all, not a thin one.
      EXPECT_TRUE(black.empty());
      continue;
    }
    ASSERT_FALSE(black.empty());
    // Every rim pixel hugs a glyph: within the width (and the anti-aliased edge) of white.
    for (const auto& [bx, by] : black) {
      // The reach of 5 is the rim's 3 pixels plus 2 for soft edges, measured separately across and
      // down. The coordinates are copied by name in the capture list because not every compiler
      // lets a lambda capture structured bindings directly.
      const bool near = std::any_of(white.begin(), white.end(), [&, bx = bx, by = by](const auto& w) {
        return std::abs(w.first - bx) <= 5 && std::abs(w.second - by) <= 5;
      });
      ASSERT_TRUE(near) << "a black pixel far from the text at " << bx << ", " << by;
    }
  }
}

TEST_F(SdlGraphicsTest, TheScreenshotIsTheLastFinishedFrame) {
  // No frame has been finished yet, so there is nothing to save and the call must report failure.
  EXPECT_FALSE(_graphics->SaveScreenshot(Root() / "early.png"));
  _graphics->BeginFrame({0, 1, 0, 1});
  _graphics->EndFrame();
  _graphics->BeginFrame({1, 0, 0, 1});
  // A finished green frame exists by now, but saving is refused while another one is being drawn.
  EXPECT_FALSE(_graphics->SaveScreenshot(Root() / "during.png"));
  _graphics->EndFrame();
  // Red alone: the later frame has replaced the green one completely.
  EXPECT_EQ(Shot().Distinct(), (std::set<std::uint32_t>{Rgba(255, 0, 0)}));
  // One warning for each of the two refusals, and none for the save that worked.
  EXPECT_EQ(Captured().Lines(LogChannel::Warning).size(), 2u);
}

TEST_F(SdlGraphicsTest, SmallImagesShareATextureYetEachDrawsOnlyItsOwnPixels) {
  WritePng(Root() / "red.png", 4, 4, {255, 0, 0, 255});
  WritePng(Root() / "blue.png", 4, 4, {0, 0, 255, 255});
  // One pixel wider than the largest image the atlas takes, so this one must get a texture of its
  // own.
  WritePng(Root() / "large.png", TextureAtlas::kLargestImage + 1, 8, {0, 255, 0, 255});
  const auto red = _graphics->LoadTexture(Root() / "red.png");
  const auto blue = _graphics->LoadTexture(Root() / "blue.png");
  const auto large = _graphics->LoadTexture(Root() / "large.png");
  ASSERT_TRUE(red && blue && large);
  // The cast is valid because all three textures were loaded by the SDL backend. Comparing the
  // underlying handles is what reveals the shared page.
  const auto handle = [](const std::shared_ptr<Texture>& texture) {
    return static_cast<const SdlTexture&>(*texture).GetHandle();
  };
  EXPECT_EQ(handle(red), handle(blue));
  EXPECT_NE(handle(large), handle(red));
  // A texture on a shared page still reports the size of its own image, not that of the page.
  EXPECT_EQ(red->GetWidth(), 4);
  EXPECT_EQ(large->GetWidth(), TextureAtlas::kLargestImage + 1);
  // Blown up 25 and 50 times: no neighbour on the shared page leaks in at the edges.
  _graphics->BeginFrame(Color::Black());
  _graphics->DrawQuad(red.get(), Rect(0, 0, 100, 100), kWhole, Color::White());
  _graphics->DrawQuad(blue.get(), Rect(100, 50, 200, 100), kWhole, Color::White());
  _graphics->DrawQuad(large.get(), Rect(100, 0, 200, 50), kWhole, Color::White());
  _graphics->EndFrame();
  const PngPixels shot = Shot();
  std::set<std::uint32_t> left;
  std::set<std::uint32_t> topRight;
  std::set<std::uint32_t> bottomRight;
  for (int y = 0; y < 100; ++y) {
    // Screen heights of 50 to 100 are image rows 0 to 49, so the blue quad falls in the top right
    // set and the large one in the bottom right. A single stray pixel would add a second colour to
    // a set and fail the test.
    for (int x = 0; x < 200; ++x) (x < 100 ? left : y < 50 ? topRight : bottomRight).insert(shot.At(x, y));
  }
  EXPECT_EQ(left, std::set<std::uint32_t>{Rgba(255, 0, 0)});
  EXPECT_EQ(topRight, std::set<std::uint32_t>{Rgba(0, 0, 255)});
  EXPECT_EQ(bottomRight, std::set<std::uint32_t>{Rgba(0, 255, 0)});
}

TEST_F(SdlGraphicsTest, TexturesOfAnotherBackendAreNotDrawn) {
  WritePng(Root() / "white.png", 4, 4, {255, 255, 255, 255});
  NullGraphics headless;
  const auto foreign = headless.LoadTexture(Root() / "white.png");
  ASSERT_NE(foreign, nullptr);
  _graphics->BeginFrame(Color::Black());
  // The texture exists but came from the headless backend. The draw has to be skipped and logged,
  // which leaves the frame black.
  _graphics->DrawQuad(foreign.get(), Rect(0, 0, 200, 100), kWhole, Color::White());
  _graphics->EndFrame();
  EXPECT_EQ(Shot().Distinct(), (std::set<std::uint32_t>{Rgba(0, 0, 0)}));
  EXPECT_TRUE(Captured().Contains("another backend"));
}

// SDL's software renderer on an image in memory, and the default font at 20 px.
class TextTextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    font = Font::GetDefault();
    ASSERT_NE(font, nullptr);
    face = font->GetFace(20);
  }
  void TearDown() override {
    // The renderer draws into the surface's memory, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Kept for the whole test, since face is a bare pointer obtained from it.
  std::shared_ptr<Font> font;
  TTF_Font* face = nullptr;
};

// The name passed with the face is part of what identifies an entry. The last check hands over the
// same face under the name "g" and must get a different texture for the same text.
TEST_F(TextTextureCacheTest, KeepsTheMostRecentlyUsedWithinItsCapacity) {
  TextTextureCache cache(2);
  SDL_Texture* first = cache.Get(renderer, face, "f", "first").Texture;
  ASSERT_NE(first, nullptr);
  cache.Get(renderer, face, "f", "second");
  // A hit returns the same texture and also renews the entry, which leaves "second" as the oldest
  // when "third" needs room.
  EXPECT_EQ(cache.Get(renderer, face, "f", "first").Texture, first);
  cache.Get(renderer, face, "f", "third");
  EXPECT_EQ(cache.Size(), 2u);
  // "second" was the least recently used; "first" stayed.
  EXPECT_EQ(cache.Get(renderer, face, "f", "first").Texture, first);
  // The same text in another face is another texture.
  EXPECT_NE(cache.Get(renderer, face, "g", "first").Texture, first);
}

// The pixels a texture leaves on a black software target of its size.
std::vector<std::uint32_t> PixelsOf(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture) {
  // The texture must fit inside the target, because as many rows and columns as it has are read
  // straight from the target's pixels.
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // Clearing to opaque black removes earlier drawing, so two textures can be compared by what they
  // leave behind.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect place{0, 0, width, height};
  SDL_RenderCopy(renderer, texture, nullptr, &place);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    // The pitch is a row's length in bytes and may exceed the width times 4, so the step is made
    // on a byte pointer before the cast to pixels.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch);
    pixels.insert(pixels.end(), row, row + width);
  }
  return pixels;
}

TEST_F(TextTextureCacheTest, ANumberChangingEveryFrameStaysWithinTheByteBudgetOnReusedTextures) {
  // Serves twice: first to measure what one number costs, and later to make a fresh texture for
  // comparison with a reused one.
  TextTextureCache probe;
  probe.Get(renderer, face, "f", "100");
  const std::size_t oneNumber = probe.Bytes();
  ASSERT_GT(oneNumber, 0u);
  // Room for three and a half numbers: if one took 1000 bytes, the budget would be 3500, so a
  // third fits and a fourth does not.
  const std::size_t budget = 3 * oneNumber + oneNumber / 2;
  TextTextureCache cache(TextTextureCache::kDefaultCapacity, budget);
  // Three-digit numbers in this font all have one size: each new one can take over the
  // oldest one's texture. A texture seen for the first time gets a mark.
  static int mark = 0;
  int madeTextures = 0;
  SDL_Texture* last = nullptr;
  for (int number = 100; number < 400; ++number) {
    last = cache.Get(renderer, face, "f", std::to_string(number)).Texture;
    ASSERT_NE(last, nullptr);
    // SDL starts a texture with null user data and keeps what is set until the texture is
    // destroyed. A reused texture therefore still carries the mark and is not counted again.
    if (SDL_GetTextureUserData(last) == nullptr) {
      ++madeTextures;
      SDL_SetTextureUserData(last, &mark);
    }
    // Checked after each of the 300 numbers, since the budget has to hold all along and not just
    // at the end.
    EXPECT_LE(cache.Bytes(), budget) << number;
  }
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(madeTextures, 3);
  EXPECT_EQ(cache.Get(renderer, face, "f", "399").Texture, last);
  // A taken-over texture shows its new text, as a new one would.
  EXPECT_EQ(PixelsOf(renderer, surface, last),
            PixelsOf(renderer, surface, probe.Get(renderer, face, "f", "399").Texture));
  // A text bigger than the whole budget is still drawn, and is all that stays.
  EXPECT_NE(cache.Get(renderer, face, "f", "a much longer line than the budget holds").Texture, nullptr);
  // The oversized text has pushed out the three numbers but is kept itself, so a budget that is
  // too small does not stop drawing.
  EXPECT_EQ(cache.Size(), 1u);
  cache.Clear();
  EXPECT_EQ(cache.Bytes(), 0u);
}

// Images are sampled as the quality level in force says when they are loaded; a change
// of level reaches images loaded before it only with expensive changes allowed.
class TextureFilteringTest : public SdlGraphicsTest {
 protected:
  // Loads the same path again on each call, and a second call gives a texture with its own
  // filtering even while the first is still held. The result is null if the loaded texture is not
  // an SDL one.
  std::shared_ptr<SdlTexture> Load() {
    const auto file = Root() / "tile.png";
    WritePng(file, 4, 4, Color32{200, 100, 50, 255});
    return std::dynamic_pointer_cast<SdlTexture>(_graphics->LoadTexture(file));
  }

  // Changes the level in force as well as returning its settings. Used as an argument of
  // ApplyQualityLevel, it has therefore already switched the level when the backend is told.
  static const QualityLevelSettings& Level(int index) {
    GraphicsQuality::SetQualityLevel(index);
    return GraphicsQuality::GetLevel();
  }
};

TEST_F(TextureFilteringTest, ACheapChangeReachesOnlyImagesLoadedAfterIt) {
  const auto before = Load();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->GetFiltering(), TextureFiltering::Linear);
  _graphics->ApplyQualityLevel(Level(0), false);
  EXPECT_EQ(before->GetFiltering(), TextureFiltering::Linear);
  // The image loaded earlier stays linear while the same file, loaded now, follows level 0 and is
  // sampled by nearest pixel.
  EXPECT_EQ(Load()->GetFiltering(), TextureFiltering::Nearest);
}

TEST_F(TextureFilteringTest, AnExpensiveChangeRefiltersEveryLoadedImage) {
  const auto first = Load();
  const auto second = Load();
  ASSERT_NE(first, nullptr);
  _graphics->ApplyQualityLevel(Level(0), true);
  EXPECT_EQ(first->GetFiltering(), TextureFiltering::Nearest);
  EXPECT_EQ(second->GetFiltering(), TextureFiltering::Nearest);
  // Going back up to level 3 shows that refiltering works in both directions on an image that was
  // already changed once.
  _graphics->ApplyQualityLevel(Level(3), true);
  EXPECT_EQ(first->GetFiltering(), TextureFiltering::Linear);
}

TEST_F(TextureFilteringTest, ANewBackendFollowsTheLevelInForce) {
  GraphicsQuality::SetQualityLevel(0);
  // Created after the level was set and never told of it by ApplyQualityLevel, so the backend has
  // to take the level up by itself.
  _graphics = SdlGraphics::CreateOffscreen(20, 20);
  ASSERT_NE(_graphics, nullptr);
  EXPECT_EQ(Load()->GetFiltering(), TextureFiltering::Nearest);
}

}  // namespace
}  // namespace Engine::Testing
