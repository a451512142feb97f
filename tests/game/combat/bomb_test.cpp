/*
 * Plays out bombs, blasts, kills and the camera shake in the real game scene, with player and
 * enemy stream switched off so that a test decides what is there. Start must come first, since it
 * sets the blast radius, starts the game and fetches the enemy template; Enemy and Throw then
 * place objects by hand. RunUntilBlast steps frames until the bomb has turned into one Explosion,
 * after which tests advance time and look at who is alive, what was paid and where the camera
 * stands.
 */
#include "game/combat/bomb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/camera_shake.h"
#include "game/combat/explosion.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/text_zorbla.h"
#include "game/hud/game_hud.h"
#include "game/static_data/static_data_extensions.h"
#include "game/ui/ui_camera.h"
#include "tests/game/support/game_scene_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Combat::Bomb;
using Scripts::Combat::CameraShake;
using Scripts::Combat::Explosion;
using Scripts::Enemies::EnemyController;
using Scripts::Enemies::TextZorbla;

// Bombs and enemies placed by hand in the game scene, without the player or the stream.
class BombTest : public GameSceneFixture {
 protected:
  void Start(float blastRadius = 0.5f, bool hud = false) {
    // The radius is set before the game starts, so the static data the game works with already
    // holds it.
    SetSkillValue("Skill3", "BombRadius", blastRadius);
    StartGame({}, {.Player = false, .Enemies = false, .Hud = hud});
    _template = Scripts::Services::StaticData::StaticDataExtensions::GetStaticData(Scripts::Data::EnemyId::ZorbelZorbla)
                    ->EnemyTemplate;
  }

  // An enemy standing at `position`, or walking left at `speed`.
  EnemyController& Enemy(Engine::Vector3 position, float speed = 0) {
    // The records are held by pointer in the fixture, so an enemy's record keeps its address when
    // the vector grows and stays alive for the whole test.
    auto& record = _records.emplace_back(std::make_unique<Scripts::Services::StaticData::EnemyStaticData>());
    record->Speed = speed;
    auto* enemy = Engine::Instantiate(*_template.Get())->GetComponent<EnemyController>();
    enemy->Construct(*record);
    enemy->GetTransform().SetPosition(position);
    return *enemy;
  }

  Bomb& Throw(Engine::Vector3 from, Engine::Vector2 velocity) {
    auto record = Scripts::Services::StaticData::StaticDataExtensions::GetStaticData(Scripts::Data::PlayerId::Varnokel);
    auto bombTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Game/Bomb");
    auto* bomb = Engine::Instantiate(Engine::Prefab<Bomb>(bombTemplate), from, Engine::IdentityRotation());
    bomb->GetComponent<Engine::Rigidbody2D>()->SetVelocity(velocity);
    return *bomb;
  }

  void RunUntilBlast() {
    // The limit of 120 frames turns a bomb that does not go off into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 120 && Live<Explosion>().empty(); ++frame) App().RunFrame();
    ASSERT_EQ(Live<Explosion>().size(), 1u);
  }

  // An enemy counts as dead both when its object is gone and when it is only marked for
  // destruction. Tests hold a Ref, not a plain reference, because the object may vanish between
  // frames.
  static bool Alive(const Engine::Ref<EnemyController>& enemy) {
    return enemy.Get() != nullptr && !enemy->GetGameObject().IsBeingDestroyed();
  }

 private:
  Engine::Prefab<> _template;
  std::vector<std::unique_ptr<Scripts::Services::StaticData::EnemyStaticData>> _records;
};

TEST_F(BombTest, ADirectHitKillsAndItsBlastKillsWhateverTouchesItInItsFirstTenthOfASecond) {
  Start(0.5f);
  const Engine::Ref<EnemyController> hit = &Enemy({0, 0, 0});
  const Engine::Ref<EnemyController> beside = &Enemy({0.9f, 0, 0});
  const Engine::Ref<EnemyController> far = &Enemy({6, 0, 0});
  Throw({0, 1.5f, 0}, {0, -4});
  RunUntilBlast();
  EXPECT_FALSE(Alive(hit));
  EXPECT_TRUE(Alive(far));

  // The blast's reach in the world (the template scales it) at the height of the enemies'
  // tops, and two enemies walking into it: one within 0.1 s, the other only later.
  const Explosion& blast = *Live<Explosion>().front();
  const Engine::Vector3 centre = blast.GetTransform().GetPosition();
  const float radius = 0.5f * blast.GetTransform().GetLossyScale().x;
  const float top = 0.445f;
  // Half the chord of the blast's circle at the height of the enemies' tops, added to its centre:
  // with vertical distance d, the circle reaches sqrt(r * r - d * d) sideways there. The full
  // radius would overstate the reach.
  const float reach = centre.x + std::sqrt(radius * radius - (centre.y - top) * (centre.y - top));
  constexpr float kHalfWidth = 0.4f;
  // Adding the half width puts the enemy's near edge, not its centre, at the given gap. At speed 6
  // the gap of 0.15 is crossed in 0.025 s, well within the deadly 0.1 s; the gap of 1.3 takes
  // about 0.22 s, so the late one walks in when the blast no longer kills.
  const Engine::Ref<EnemyController> soon = &Enemy({reach + kHalfWidth + 0.15f, 0, 0}, 6);
  const Engine::Ref<EnemyController> late = &Enemy({reach + kHalfWidth + 1.3f, 0, 0}, 6);
  App().Advance(0.5);
  EXPECT_FALSE(Alive(beside));
  EXPECT_FALSE(Alive(soon));
  EXPECT_TRUE(Alive(late));
  EXPECT_TRUE(Alive(far));
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 3) << "three kills at one bomb each";
}

TEST_F(BombTest, TheBlastKillsForItsFirstTenthOfASecondThenRemovesItself) {
  Start();
  Throw({0, 0.5f, 0}, {0, -4});
  RunUntilBlast();
  Explosion& blast = *Live<Explosion>().front();
  auto* collider = blast.GetComponent<Engine::CircleCollider2D>();
  EXPECT_TRUE(collider->IsEnabled());
  EXPECT_FLOAT_EQ(collider->GetRadius(), 0.5f);
  EXPECT_EQ(blast.GetTransform().GetParent(), nullptr) << "it stays when the bomb goes";
  EXPECT_TRUE(Live<Bomb>().empty());
  // Just past 0.1 s the collider is off but the explosion still exists, which is why its collider
  // can be read here. After the next half second the object is gone and only the list of live
  // explosions is asked.
  App().Advance(0.12);
  EXPECT_FALSE(collider->IsEnabled());
  App().Advance(0.5);
  EXPECT_TRUE(Live<Explosion>().empty());
}

TEST_F(BombTest, ABombTurnsToFaceItsFlight) {
  Start();
  Bomb& bomb = Throw({-3, 2, 0}, {3, 3});
  App().Advance(0.2);
  // The throw starts at 45 degrees, but gravity bends the path, so the expected angle comes from
  // the velocity at the end of the 0.2 s and not from the throw.
  const Engine::Vector2 velocity = bomb.GetComponent<Engine::Rigidbody2D>()->GetVelocity();
  const float heading = glm::degrees(std::atan2(velocity.y, velocity.x));
  EXPECT_NEAR(Engine::AngleZ(bomb.GetTransform().GetRotation()), heading, 6.0f);
}

TEST_F(BombTest, ABombAlmostAtRestKeepsItsRotation) {
  Start();
  Bomb& bomb = Throw({-3, 2, 0}, {0, 0});
  auto* body = bomb.GetComponent<Engine::Rigidbody2D>();
  // A kinematic body is not pulled by gravity, so the speed stays at 0.05 for the whole run.
  // Turning to face this flight would give -90 degrees; keeping 30 shows that so slow a movement
  // is ignored.
  body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
  body->SetVelocity({0, -0.05f});
  bomb.GetTransform().SetRotation(Engine::RotationZ(30));
  App().Advance(0.3);
  EXPECT_NEAR(Engine::AngleZ(bomb.GetTransform().GetRotation()), 30, 1e-3);
}

TEST_F(BombTest, AnEnemyTouchedByABombAndItsBlastInOneFramePaysOnce) {
  Start();
  EnemyController& enemy = Enemy({0, 0, 0});
  // Two direct calls stand for the two touches. The second must find the enemy already killed,
  // giving one payment and one text.
  enemy.Kill();
  enemy.Kill();
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 1);
  EXPECT_EQ(Live<TextZorbla>().size(), 1u);
}

TEST_F(BombTest, ABlastShakesTheFieldsCameraBrieflyNeverTheUIAndLeavesTheCameraWhereItWas) {
  Start(0.5f, true);
  Engine::Transform& field = Engine::Camera::GetMain()->GetTransform();
  const Engine::Transform& ui = The<Scripts::UI::UICamera>().GetTransform();
  const auto& hud = *The<Scripts::UI::GameHUD>().GetTransform().Find("Balance")->AsRectTransform();
  // One frame runs before the rest positions are recorded, so they are taken from a scene that has
  // been updated.
  App().RunFrame();
  const Engine::Vector3 fieldAtRest = field.GetPosition();
  const Engine::Vector3 uiAtRest = ui.GetPosition();
  const Engine::ScreenRect hudAtRest = hud.GetScreenRect();

  Throw({0, 0, 0}, {0, -5});
  RunUntilBlast();
  float farthest = 0;
  int frames = 0;
  // The interface is compared on each shaking frame, since a check at the end alone would miss a
  // movement that had already gone back. The frame limit ends the loop if the shake does not stop.
  for (; CameraShake::OfMainCamera()->IsShaking() && frames < 100; ++frames) {
    App().RunFrame();
    farthest = std::max(farthest, glm::distance(field.GetPosition(), fieldAtRest));
    ASSERT_EQ(ui.GetPosition(), uiAtRest);
    ASSERT_EQ(hud.GetScreenRect().Min, hudAtRest.Min);
  }
  EXPECT_GT(farthest, 0.01f);
  EXPECT_LT(farthest, 0.2f) << "a small shake";
  EXPECT_LT(frames * Engine::Time::GetDeltaTime(), 0.3f) << "a short one";
  // Compared exactly, not within a tolerance: a small remainder from each blast would add up to a
  // drifting camera.
  EXPECT_EQ(field.GetPosition(), fieldAtRest) << "exactly where it was";
}

TEST_F(BombTest, TheShakeGoesOnAroundWhereverTheCameraIsMovedMidwayAndEndsThere) {
  Start();
  Engine::Transform& field = Engine::Camera::GetMain()->GetTransform();
  Throw({0, 0, 0}, {0, -5});
  RunUntilBlast();
  App().RunFrame();
  ASSERT_TRUE(CameraShake::OfMainCamera()->IsShaking());
  // As a fit to a resized window would.
  const Engine::Vector3 refitted = field.GetPosition() + Engine::Vector3(2, -1, 0);
  field.SetPosition(refitted);
  App().RunFrame();
  EXPECT_LT(glm::distance(field.GetPosition(), refitted), 0.2f);
  EXPECT_NE(field.GetPosition(), refitted) << "still shaking";
  App().Advance(0.5);
  EXPECT_FALSE(CameraShake::OfMainCamera()->IsShaking());
  EXPECT_EQ(field.GetPosition(), refitted);
}

// A radius skill value and the shake its blast starts: 0.06 units per unit of world
// radius (3.2 times the value), at least 0.035 and at most 0.15.
struct ShakeCase {
  float Radius;
  float Shake;
};

class BlastShakeTest : public BombTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(BlastShakeTest, ALargerBlastShakesHarderWithinTheTemplatesBounds) {
  Start(GetParam().Radius);
  Throw({0, 0, 0}, {0, -5});
  RunUntilBlast();
  // The strength is read one frame after the blast and must still be the full starting value.
  App().RunFrame();
  EXPECT_NEAR(CameraShake::OfMainCamera()->GetAmplitude(), GetParam().Shake, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Radii, BlastShakeTest,
                         ::testing::Values(ShakeCase{0.1f, 0.035f}, ShakeCase{0.5f, 0.096f}, ShakeCase{2.0f, 0.15f}));

}  // namespace
}  // namespace App::Testing
