// The game scene at every window shape from tall portrait to wide landscape, and resized
// while it runs: the field fills the view, a Zorbel walks in from just beyond its right
// edge over the ground and out past its left one, the character stands at its left and
// its bomb lands in sight, the first-throw hint shows whole above it, and the HUD and the
// shop stay on the screen and take taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera_fit.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/camera_shake.h"
#include "game/combat/explosion.h"
#include "game/enemies/enemy_controller.h"
#include "game/hud/game_hud.h"
#include "game/parallax/view_fill.h"
#include "game/player/player_controller.h"
#include "game/shop/shop_item.h"
#include "game/spawner/enemy_spawn_point.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Engine::ScreenRect;
using Engine::Vector2;
using Engine::WorldRect;

struct Shape {
  const char* Name;
  Vector2 Screen;
};

const Shape kShapes[] = {{"Portrait", {540, 960}},   {"Landscape", {1280, 720}}, {"Square", {1024, 1024}},
                         {"Small", {320, 480}},      {"Wide21By9", {1680, 720}}, {"Tall9By21", {411, 960}}};

// Where a sprite lies in the world.
WorldRect Bounds(const Engine::SpriteRenderer& renderer) {
  const Engine::Sprite& sprite = *renderer.GetSprite();
  const Vector2 low = -sprite.GetPivot() * sprite.GetSize();
  const Engine::Matrix4x4 toWorld = renderer.GetTransform().GetLocalToWorldMatrix();
  const Vector2 a{toWorld * Engine::Vector4(low, 0, 1)};
  const Vector2 b{toWorld * Engine::Vector4(low + sprite.GetSize(), 0, 1)};
  return {glm::min(a, b), glm::abs(b - a)};
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  const float slack = 0.5f;
  return inner.Min.x >= outer.Min.x - slack && inner.Min.y >= outer.Min.y - slack &&
         inner.Max().x <= outer.Max().x + slack && inner.Max().y <= outer.Max().y + slack;
}

class WindowShapeTest : public GameSceneFixture {
 protected:
  void Start(Vector2 screen) {
    // One Zorbel, to follow from its entry to its end.
    SetSkillValue("Skill5", "ZorbelCooldown", 60);
    SetScreenSize(screen);
    StartGame(Stored(1000));
    App().RunFrame();
  }

  static WorldRect View() { return Engine::CameraFit::MainView(); }
  static Engine::Camera& Camera() { return *Engine::Camera::GetMain(); }
  static ScreenRect ScreenOf() { return {Vector2(0.0f), Engine::Screen::GetSize()}; }
  // The world height of the shop's top edge.
  static float ShopTop() {
    const ScreenRect shop = Hud("Shop");
    return Camera().ScreenToWorldPoint({0, shop.Max().y, 0}).y;
  }
  static ScreenRect Hud(const char* path) {
    auto& hud = The<Scripts::UI::GameHUD>();
    hud.GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
    return hud.GetTransform().Find(path)->AsRectTransform()->GetScreenRect();
  }
  static WorldRect Layer(const std::string& name) {
    for (auto* fill : Live<Scripts::Parallax::ViewFill>()) {
      if (fill->GetName() == name) return Bounds(*fill->GetComponent<Engine::SpriteRenderer>());
    }
    ADD_FAILURE() << "no layer " << name;
    return {};
  }
  static WorldRect Player() { return Bounds(*The<Scripts::Player::PlayerController>().GetComponent<Engine::SpriteRenderer>()); }
  static WorldRect Enemy(Scripts::Enemies::EnemyController& enemy) {
    return Bounds(*enemy.GetComponentInChildren<Engine::SpriteRenderer>());
  }

  // No clear colour can show: every layer spans the view's width, the sky covers all of
  // it and the soil reaches down behind the shop.
  static void ExpectTheFieldFillsTheView() {
    const WorldRect view = View();
    ASSERT_GT(view.Size.x, 0);
    EXPECT_GE(view.Size.x, 9 - 1e-3f);
    EXPECT_GE(view.Size.y, 16 - 1e-3f);
    const std::vector<Scripts::Parallax::ViewFill*> layers = Live<Scripts::Parallax::ViewFill>();
    EXPECT_EQ(layers.size(), 6u);
    for (auto* layer : layers) {
      const WorldRect bounds = Bounds(*layer->GetComponent<Engine::SpriteRenderer>());
      EXPECT_LE(bounds.Min.x, view.Min.x) << layer->GetName();
      EXPECT_GE(bounds.Max().x, view.Max().x) << layer->GetName();
    }
    const WorldRect sky = Layer("Sky");
    EXPECT_LE(sky.Min.y, view.Min.y);
    EXPECT_GE(sky.Max().y, view.Max().y);
    EXPECT_LE(Layer("Field").Min.y, view.Min.y);
    // The character stands at the left, whole, on the ground above the shop.
    const WorldRect player = Player();
    EXPECT_GE(player.Min.x - view.Min.x, 0.3f);
    EXPECT_LE(player.Min.x - view.Min.x, 2.0f);
    EXPECT_GT(player.Min.y, ShopTop());
    EXPECT_LT(player.Max().y, view.Max().y);
    const Engine::Transform& spawn = The<Scripts::Services::Spawner::EnemySpawnPoint>().GetTransform();
    EXPECT_NEAR(spawn.GetPosition().x, view.Max().x + 1.7f, 1e-3f) << "Zorbels start just beyond the right edge";
  }

  // The balance, the gear and the shop keep to the screen, apart; the shop spans the
  // bottom and shows its first card whole.
  static void ExpectTheHudOnTheScreen() {
    const ScreenRect screen = ScreenOf();
    for (const char* part : {"Balance", "Settings", "AdButton", "Shop"}) EXPECT_TRUE(Inside(Hud(part), screen)) << part;
    const ScreenRect balance = Hud("Balance");
    const ScreenRect gear = Hud("Settings");
    EXPECT_TRUE(balance.Intersect(gear).Size.x == 0 || balance.Intersect(gear).Size.y == 0) << "the balance meets the gear";
    const ScreenRect shop = Hud("Shop");
    EXPECT_EQ(shop.Min, Vector2(0.0f));
    EXPECT_NEAR(shop.Size.x, screen.Size.x, 0.5f);
    auto& first = *Live<Scripts::Shop::ShopItem>().at(0)->GetTransform().AsRectTransform();
    EXPECT_TRUE(Inside(first.GetScreenRect(), Hud("Shop/List/Viewport")));
  }

  // A new player's hint lies whole on the screen, its tail just over the character's head.
  static void ExpectTheHintOverTheCharacter() {
    auto& player = The<Scripts::Player::PlayerController>();
    Engine::Transform* bubble = player.GetTransform().Find("Hint/Canvas/Bubble");
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->GetGameObject().IsActiveInHierarchy());
    bubble->GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
    const ScreenRect hint = bubble->AsRectTransform()->GetScreenRect();
    EXPECT_TRUE(Inside(hint, ScreenOf())) << Engine::ToString(hint.Min) << " " << Engine::ToString(hint.Size);
    const WorldRect body = Player();
    const Engine::Vector3 head = Camera().WorldToScreenPoint({body.Min.x, body.Max().y, 0});
    const Engine::Vector3 right = Camera().WorldToScreenPoint({body.Max().x, body.Max().y, 0});
    EXPECT_GE(hint.Min.y, head.y - 20) << "above the head";
    EXPECT_LE(hint.Min.y, head.y + 40) << "close to it";
    EXPECT_GE(hint.Min.x, head.x - 20);
    EXPECT_LE(hint.Min.x, right.x) << "the tail over the character";
  }
};

class EveryWindowShapeTest : public WindowShapeTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(EveryWindowShapeTest, TheFieldFillsTheViewZorbelsCrossItAndTheHudAndShopStayUsable) {
  Start(GetParam().Screen);
  ExpectTheFieldFillsTheView();
  ExpectTheHudOnTheScreen();
  ExpectTheHintOverTheCharacter();

  // The Zorbel enters from beyond the right edge, walks on the ground and is gone only
  // once it has left the view at the left.
  const WorldRect view = View();
  auto& enemy = The<Scripts::Enemies::EnemyController>();
  const Engine::Ref<Scripts::Enemies::EnemyController> walker = &enemy;
  WorldRect seen = Enemy(enemy);
  EXPECT_GE(seen.Min.x, view.Max().x);
  EXPECT_LE(seen.Min.x, view.Max().x + 3);

  auto& first = *Live<Scripts::Shop::ShopItem>().at(0);
  const ScreenRect card = first.GetTransform().AsRectTransform()->GetScreenRect();
  Tap(card.Min + card.Size * 0.5f);
  EXPECT_EQ(first.GetSkill()->Level(), 1) << "a tap on the first card buys it";

  const float grass = Layer("Grass").Max().y;
  while (walker) {
    seen = Enemy(*walker);
    EXPECT_GT(seen.Min.y, ShopTop());
    EXPECT_LT(seen.Min.y, grass);
    if (HasFailure()) return;
    App().RunFrame();
  }
  EXPECT_LT(seen.Max().x, view.Min.x);

  // The bomb's arc ends in sight, above the shop.
  const Vector2 screen = GetParam().Screen;
  Tap({screen.x * 0.5f, screen.y * 0.75f});
  for (int frame = 0; frame < 300 && Live<Scripts::Combat::Explosion>().empty(); ++frame) App().RunFrame();
  ASSERT_EQ(Live<Scripts::Combat::Explosion>().size(), 1u);
  const Engine::Vector3 blast = The<Scripts::Combat::Explosion>().GetTransform().GetPosition();
  EXPECT_GT(blast.x, View().Min.x);
  EXPECT_LT(blast.x, View().Max().x);
  EXPECT_GT(blast.y, ShopTop());
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryWindowShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& test) { return std::string(test.param.Name); });

TEST_F(WindowShapeTest, AWindowResizedWhileZorbelsWalkRefitsTheFieldAndHudWithoutMovingWhatIsInIt) {
  Start({540, 960});
  App().Advance(0.3);
  auto& enemy = The<Scripts::Enemies::EnemyController>();
  const float playerX = Player().Min.x;
  for (const Vector2 size : {Vector2(1680, 720), Vector2(411, 960), Vector2(1024, 1024)}) {
    SCOPED_TRACE(Engine::ToString(size));
    const float before = enemy.GetTransform().GetPosition().x;
    App().RunFrame();
    const float step = enemy.GetTransform().GetPosition().x - before;
    SetScreenSize(size);
    App().RunFrame();
    EXPECT_NEAR(enemy.GetTransform().GetPosition().x, before + 2 * step, 1e-3f) << "the Zorbel walks on where it was";
    EXPECT_EQ(Player().Min.x, playerX);
    ExpectTheFieldFillsTheView();
    ExpectTheHudOnTheScreen();
    ExpectTheHintOverTheCharacter();
  }
}

// The shake moves what the camera shows by less than the layers reach past the view.
TEST_F(WindowShapeTest, TheStrongestBlastsShakeNeverUncoversTheEdgesOfTheField) {
  SetSkillValue("Skill3", "BombRadius", 2.0f);
  const Vector2 screen{1680, 720};
  Start(screen);
  Tap({screen.x * 0.5f, screen.y * 0.75f});
  auto* shake = Scripts::Combat::CameraShake::OfMainCamera();
  ASSERT_NE(shake, nullptr);
  for (int frame = 0; frame < 300 && !shake->IsShaking(); ++frame) App().RunFrame();
  ASSERT_TRUE(shake->IsShaking());
  EXPECT_GT(shake->GetAmplitude(), 0.1f) << "as strong as a blast shakes";
  while (shake->IsShaking()) {
    App().RunFrame();
    const WorldRect seen = Camera().GetVisibleRect();
    for (auto* layer : Live<Scripts::Parallax::ViewFill>()) {
      const WorldRect bounds = Bounds(*layer->GetComponent<Engine::SpriteRenderer>());
      ASSERT_LE(bounds.Min.x, seen.Min.x) << layer->GetName();
      ASSERT_GE(bounds.Max().x, seen.Max().x) << layer->GetName();
    }
    ASSERT_GE(Layer("Sky").Max().y, seen.Max().y);
    ASSERT_LE(Layer("Field").Min.y, seen.Min.y);
  }
}

TEST_F(WindowShapeTest, TheHudKeepsToTheSafeArea) {
  struct SafeAreaReset {
    ~SafeAreaReset() { Engine::Screen::SetSafeArea(std::nullopt); }
  } reset;
  Engine::Screen::SetSafeArea(ScreenRect{{30, 60}, {1280 - 60, 720 - 100}});
  Start({1280, 720});
  for (const char* part : {"Balance", "Settings", "AdButton", "Shop"}) {
    EXPECT_TRUE(Inside(Hud(part), Engine::Screen::GetSafeArea())) << part;
  }
  ExpectTheFieldFillsTheView();
}

}  // namespace
}  // namespace App::Testing
