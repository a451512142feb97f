/*
 * Checks how image files under the resource root become sprites when the headless backends are
 * installed: their size and default geometry, sprites named in templates, images that cannot be
 * read, and a screenshot that is declined. SetUp writes the crate image, starts the application
 * and hands it to the backends, so the tests run against a started engine. Resources::Load takes a
 * path without the file ending, while LoadTexture takes the whole file path. Faults are looked up
 * in the log lines the fixture captured.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/backends.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/asset_loader.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"
#include "tests/engine/render/render_test_support.h"

namespace Engine::Testing {
namespace {

class SpriteAssetTest : public EngineFixture {
 protected:
  void SetUp() override {
    WritePng(ResourcesRoot() / "Sprites/Crate.png", 64, 32, {200, 120, 40, 255});
    Backends::InstallHeadless(StartApplication());
  }
};

TEST_F(SpriteAssetTest, HeadlessSpritesKnowTheirImageSize) {
  const auto crate = Resources::Load<Sprite>("Sprites/Crate");
  ASSERT_NE(crate, nullptr);
  ASSERT_NE(crate->GetTexture(), nullptr);
  EXPECT_EQ(crate->GetTexture()->GetWidth(), 64);
  EXPECT_EQ(crate->GetTexture()->GetHeight(), 32);
  // World units are pixels over 100: 64 / 100 = 0.64 and 32 / 100 = 0.32.
  EXPECT_EQ(crate->GetSize(), Vector2(0.64f, 0.32f));
  EXPECT_EQ(crate->GetPivot(), Vector2(0.5f));
  EXPECT_EQ(crate->GetUvMin(), Vector2(0.0f));
  EXPECT_EQ(crate->GetUvMax(), Vector2(1.0f));
  EXPECT_EQ(crate->GetName(), "Crate");
}

// Headless, a PNG's size comes from its header; other images go through the image
// library, and a header that names no usable size is no image.
TEST_F(SpriteAssetTest, HeadlessSpritesOfEveryFormatKnowTheirSize) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 40, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_SaveBMP(surface, (ResourcesRoot() / "Sprites/Bitmap.bmp").c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
  std::string flat = ReadWholeFile(ResourcesRoot() / "Sprites/Crate.png");
  // A PNG keeps its width in the four bytes at offset 16, behind the 8-byte signature and the 8
  // bytes of chunk length and type. The height stays 32, so one zero side is enough for the image
  // to be refused.
  flat.replace(16, 4, std::string(4, '\0'));  // width 0
  WriteResource("Sprites/Flat.png", flat);

  const auto bitmap = IGraphics::Current()->LoadTexture(ResourcesRoot() / "Sprites/Bitmap.bmp");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->GetWidth(), 24);
  EXPECT_EQ(bitmap->GetHeight(), 40);
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Flat"), nullptr);
  EXPECT_TRUE(Captured().Contains("Resource 'Sprites/Flat' could not be read"));
}

TEST_F(SpriteAssetTest, TemplatesNameSpritesByResourcePath) {
  WriteResource("Prefabs/Crate.json", R"({"$type": "GameObject", "components": [{"$type": "SpriteRenderer",
    "Sprite": "Sprites/Crate", "Color": [1, 0, 0, 0.5], "SortingOrder": 3, "FlipX": true,
    "Material": {"TextureOffset": [0.25, 0]}}]})");
  GameObject* crate = Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Crate"));
  auto* renderer = crate->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Equal shared pointers mean that the template refers to the very instance a load by path
  // returns, not to a copy.
  EXPECT_EQ(renderer->GetSprite(), Resources::Load<Sprite>("Sprites/Crate"));
  EXPECT_EQ(renderer->GetColor(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(renderer->GetSortingOrder(), 3);
  EXPECT_TRUE(renderer->GetFlipX());
  EXPECT_EQ(renderer->GetMaterial().GetTextureOffset(), Vector2(0.25f, 0));
}

TEST_F(SpriteAssetTest, DamagedImagesAreReportedAndLoadAsNothing) {
  WriteResource("Sprites/Broken.png", "this is no png");
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Broken"), nullptr);
  EXPECT_TRUE(Captured().Contains("image"));
  EXPECT_TRUE(Captured().Contains("Resource 'Sprites/Broken' could not be read"));
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Missing"), nullptr);
}

TEST_F(SpriteAssetTest, HeadlessScreenshotsWriteNothingAndSaySo) {
  App().RunFrame();
  const auto file = Root() / "shot.png";
  // A frame has already run, so the refusal is not for want of one.
  EXPECT_FALSE(IGraphics::Current()->SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Captured().Lines(LogChannel::Warning).size(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
