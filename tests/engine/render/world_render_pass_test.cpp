/*
 * Checks which quads the render module hands to the graphics interface, in what order, and with
 * which corners and texture coordinates. The fixture gives the module a RecordingGraphics and
 * keeps a pointer to it, so a test builds sprites, runs a frame and reads back what was recorded.
 * The recorded quads are those of the latest frame, which lets one test run several frames and
 * check each. Where order matters, colours serve as labels; corners are pixels on a 1000 x 1000
 * screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"
#include "tests/engine/render/render_test_support.h"

namespace Engine::Testing {
namespace {

class WorldRenderPassTest : public EngineFixture {
 protected:
  void SetUp() override {
    StartApplication();
    App().AddModule(std::make_shared<RenderModule>(_graphics));
    // 100 pixels per unit on a 1000 x 1000 screen: world (0, 0) is pixel (500, 500).
    GameObject* cameraObject = GameObject::Create("Camera");
    _camera = cameraObject->AddComponent<Camera>();
    _camera->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
  }

  // Each call makes a new game object and a new Sprite round the shared 200 x 100 texture. The
  // returned component belongs to that object, so the reference must not be used once the object
  // is gone.
  SpriteRenderer& AddSprite(int order, const Vector3& position = {0, 0, 0}) {
    GameObject* object = GameObject::Create("Sprite");
    object->GetTransform().SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSortingOrder(order);
    renderer->SetSprite(std::make_shared<Sprite>(_texture));
    return *renderer;
  }

  // The labels (red channel in percent) of the quads in the order they were drawn.
  std::vector<long> DrawnInOrder() const {
    std::vector<long> drawn;
    // Rounded, because a float such as 0.3f times 100 need not come out as exactly 30.
    for (const auto& quad : _graphics->Quads()) drawn.push_back(std::lround(quad.Tint.r * 100));
    return drawn;
  }

  std::shared_ptr<RecordingGraphics> _graphics = std::make_shared<RecordingGraphics>(Vector2(1000, 1000));
  std::shared_ptr<Texture> _texture = std::make_shared<FakeTexture>(200, 100);
  Camera* _camera = nullptr;
};

// Points are compared by index, so their order counts as well. The helper also serves for texture
// coordinates.
void ExpectCorners(const std::array<Vector2, 4>& actual, const std::array<Vector2, 4>& expected) {
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "corner " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "corner " << i;
  }
}

TEST_F(WorldRenderPassTest, SpritesDrawBySortingOrderThenCreationOrder) {
  // Each sprite's red channel carries its label.
  const std::vector<std::pair<int, float>> sprites = {{2, 0.10f}, {0, 0.20f}, {2, 0.30f}, {-1, 0.40f}, {0, 0.50f}};
  for (const auto& [order, label] : sprites) AddSprite(order).SetColor({label, 1, 1, 1});
  App().RunFrame();
  // Order -1 comes first (40), then the two with order 0 as created (20, 50), then the two with
  // order 2 (10, 30).
  EXPECT_EQ(DrawnInOrder(), (std::vector<long>{40, 20, 50, 10, 30}));
  EXPECT_EQ(_graphics->Clears().back(), (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(_graphics->FramesEnded(), 1);
}

TEST_F(WorldRenderPassTest, ChangedOrdersAndSpritesThatJoinDrawInOrderFromTheNextFrame) {
  SpriteRenderer& first = AddSprite(0);
  first.SetColor({0.10f, 1, 1, 1});
  SpriteRenderer& second = AddSprite(1);
  second.SetColor({0.20f, 1, 1, 1});
  const auto drawnInFrame = [&] {
    App().RunFrame();
    return DrawnInOrder();
  };
  EXPECT_EQ(drawnInFrame(), (std::vector<long>{10, 20}));
  first.SetSortingOrder(2);
  EXPECT_EQ(drawnInFrame(), (std::vector<long>{20, 10}));
  AddSprite(1).SetColor({0.30f, 1, 1, 1});
  // The new sprite ties with the second at order 1 and was created later, so it goes behind it and
  // before the first, which is now at 2.
  EXPECT_EQ(drawnInFrame(), (std::vector<long>{20, 30, 10}));
  second.SetEnabled(false);
  EXPECT_EQ(drawnInFrame(), (std::vector<long>{30, 10}));
  // Back in, it takes its place by creation order again.
  second.SetEnabled(true);
  EXPECT_EQ(drawnInFrame(), (std::vector<long>{20, 30, 10}));
  first.SetSortingOrder(1);
  // All three now have order 1. The first leads by creation order, although its sorting order was
  // changed last.
  EXPECT_EQ(drawnInFrame(), (std::vector<long>{10, 20, 30}));
}

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. AngleZ is in degrees.
struct CullCase {
  const char* Name;
  Vector3 Position;
  float AngleZ;
  Vector3 CameraPosition;
  bool Drawn;
};

class CullingTest : public WorldRenderPassTest, public ::testing::WithParamInterface<CullCase> {};

// The screen shows x and y from -5 to 5; the sprite is 2 x 1 units about its middle.
TEST_P(CullingTest, OnlySpritesReachingIntoTheScreenAreDrawn) {
  AddSprite(0, GetParam().Position).GetTransform().SetRotation(RotationZ(GetParam().AngleZ));
  _camera->GetTransform().SetPosition(GetParam().CameraPosition);
  App().RunFrame();
  EXPECT_EQ(_graphics->Quads().size(), GetParam().Drawn ? 1u : 0u);
}

// The half sizes 1 and 0.5 decide. At x 5.9 the near edge is at 4.9, inside 5; at 6.1 it is at
// 5.1, outside. At y 5.4 and 5.6 the near edges are 4.9 and 5.1. Turned by 90 degrees the half
// sizes change places: x 5.8 leaves the edge at 5.3, outside, and y 5.8 leaves it at 4.8, inside.
INSTANTIATE_TEST_SUITE_P(Edges, CullingTest,
                         ::testing::Values(CullCase{"Centre", {0, 0, 0}, 0, {0, 0, -10}, true},
                                           CullCase{"OverlapsTheRightEdge", {5.9f, 0, 0}, 0, {0, 0, -10}, true},
                                           CullCase{"JustPastTheRightEdge", {6.1f, 0, 0}, 0, {0, 0, -10}, false},
                                           CullCase{"JustPastTheLeftEdge", {-6.1f, 0, 0}, 0, {0, 0, -10}, false},
                                           CullCase{"OverlapsTheTopEdge", {0, 5.4f, 0}, 0, {0, 0, -10}, true},
                                           CullCase{"JustAboveTheTopEdge", {0, 5.6f, 0}, 0, {0, 0, -10}, false},
                                           CullCase{"JustBelowTheBottomEdge", {0, -5.6f, 0}, 0, {0, 0, -10}, false},
                                           // Turned upright it is only 1 unit wide: the same place is outside.
                                           CullCase{"TurnedAwayFromTheEdge", {5.8f, 0, 0}, 90, {0, 0, -10}, false},
                                           CullCase{"TurnedIntoTheEdge", {0, 5.8f, 0}, 90, {0, 0, -10}, true},
                                           CullCase{"WhereTheCameraLooks", {20, 0, 0}, 0, {20, 0, -10}, true},
                                           CullCase{"WhereTheCameraLooksNoMore", {0, 0, 0}, 0, {20, 0, -10}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST_F(WorldRenderPassTest, WhereNobodySeesTheFramesNoSpriteIsDrawn) {
  AddSprite(0);
  _graphics->SetShowsFrames(false);
  App().RunFrame();
  EXPECT_TRUE(_graphics->Quads().empty());
  EXPECT_EQ(_graphics->FramesEnded(), 1) << "the frame itself still begins and ends";
}

TEST_F(WorldRenderPassTest, DisabledAndInactiveSpritesAreNotDrawn) {
  AddSprite(0).SetColor({0.7f, 1, 1, 1});
  SpriteRenderer& disabled = AddSprite(0);
  SpriteRenderer& inactive = AddSprite(0);
  SpriteRenderer& destroyed = AddSprite(0);
  disabled.SetEnabled(false);
  inactive.GetGameObject().SetActive(false);
  Destroy(destroyed.GetGameObject());
  // This renderer is enabled and its object active, but without a sprite it gives no quad either.
  AddSprite(0).SetSprite(nullptr);
  App().RunFrame();
  EXPECT_EQ(DrawnInOrder(), (std::vector<long>{70}));
  EXPECT_EQ(_graphics->Quads().at(0).QuadTexture, _texture.get());
}

TEST_F(WorldRenderPassTest, TheQuadFollowsTheWorldTransformAndTheCamera) {
  // 200 x 100 pixels at 100 per unit: 2 x 1 units, pivot in the middle.
  SpriteRenderer& sprite = AddSprite(0, {1, 2, 0});
  App().RunFrame();
  // The centre (1, 2) lands on pixel (600, 700), as y grows upwards here. Half the size is 100 x
  // 50 pixels, which gives 500..700 and 650..750.
  ExpectCorners(_graphics->Quads().at(0).Corners,
                {Vector2(500, 650), Vector2(700, 650), Vector2(700, 750), Vector2(500, 750)});

  // Under a scaled parent, turned a quarter: the long side now stands upright.
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform().SetLocalScale({2, 2, 1});
  sprite.GetTransform().SetParent(&parent->GetTransform(), false);
  // At local zero the sprite sits on the parent's origin, which is pixel (500, 500).
  sprite.GetTransform().SetLocalPosition({0, 0, 0});
  sprite.GetTransform().SetLocalRotation(RotationZ(90));
  _camera->GetTransform().SetPosition({0, 0, -10});
  App().RunFrame();
  // Doubled, the half size is 200 x 100 pixels. The quarter turn takes corner 0 from (-200, -100)
  // to (100, -200) off the centre, which is pixel (600, 300).
  ExpectCorners(_graphics->Quads().at(0).Corners,
                {Vector2(600, 300), Vector2(600, 700), Vector2(400, 700), Vector2(400, 300)});
  // The texture coordinates stay with their corners; only the positions turn.
  EXPECT_EQ(_graphics->Quads().at(0).Uvs[0], Vector2(0, 0));
  EXPECT_EQ(_graphics->Quads().at(0).Uvs[2], Vector2(1, 1));
}

TEST_F(WorldRenderPassTest, FlippingMirrorsTheQuadAboutThePivot) {
  SpriteRenderer& sprite = AddSprite(0);
  // The mirroring shows in the positions: corner 0 moves from x 400 to 600, while the pivot stays
  // at 500.
  sprite.SetFlipX(true);
  App().RunFrame();
  // The texture's left edge (u = 0) is now on the right.
  ExpectCorners(_graphics->Quads().at(0).Corners,
                {Vector2(600, 450), Vector2(400, 450), Vector2(400, 550), Vector2(600, 550)});
  sprite.SetFlipX(false);
  sprite.SetFlipY(true);
  App().RunFrame();
  ExpectCorners(_graphics->Quads().at(0).Corners,
                {Vector2(400, 550), Vector2(600, 550), Vector2(600, 450), Vector2(400, 450)});
}

TEST_F(WorldRenderPassTest, WithoutACameraNothingIsDrawnAndTheFrameIsClearedBlack) {
  AddSprite(0);
  Destroy(_camera->GetGameObject());
  App().RunFrame();
  EXPECT_TRUE(_graphics->Quads().empty());
  EXPECT_EQ(_graphics->Clears().back(), Color::Black());
}

TEST_F(WorldRenderPassTest, AnOffsetTextureIsDrawnInPiecesThatWrapItWithinTheSpriteRect) {
  // The sprite shows the right half of its texture; an offset of a quarter repeat.
  SpriteRenderer& sprite = AddSprite(0);
  // The rect starts at x 100 and is 100 x 100 pixels, so the sprite has the texture's u 0.5..1 and
  // covers the screen from 450 to 550.
  sprite.SetSprite(std::make_shared<Sprite>(_texture, PixelRect{{100, 0}, {100, 100}}, Vector2(0.5f), 100.0f));
  sprite.GetMaterial().SetTextureOffset({0.25f, 0});
  App().RunFrame();
  ASSERT_EQ(_graphics->Quads().size(), 2u);
  const auto quads = _graphics->Quads();
  const auto& first = quads[0];
  const auto& second = quads[1];
  // The first three quarters of the quad show u 0.25..1 of the sprite, the rest 0..0.25.
  ExpectCorners(first.Corners, {Vector2(450, 450), Vector2(525, 450), Vector2(525, 550), Vector2(450, 550)});
  // Sprite u 0.25 is texture u 0.5 + 0.25 * 0.5 = 0.625. The cut at sprite u 1 falls 75 pixels in,
  // at x 525.
  ExpectCorners(first.Uvs, {Vector2(0.625f, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0.625f, 1)});
  ExpectCorners(second.Corners, {Vector2(525, 450), Vector2(550, 450), Vector2(550, 550), Vector2(525, 550)});
  ExpectCorners(second.Uvs, {Vector2(0.5f, 0), Vector2(0.625f, 0), Vector2(0.625f, 1), Vector2(0.5f, 1)});
}

}  // namespace
}  // namespace Engine::Testing
