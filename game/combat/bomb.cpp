/*
 * Turns a flying bomb towards its velocity each frame and ends it at its first collision. The body
 * moves it; this code only sets its rotation.
 */
#include "game/combat/bomb.h"

#include <cmath>
#include <numbers>

#include "engine/physics/collision2d.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "game/enemies/enemy_controller.h"

namespace App::Scripts::Combat {

ENGINE_COMPONENT(Bomb)

namespace {

// Below this speed (squared) the flight has no direction worth turning to.
constexpr float kMinimumSpeedSquared = 0.01f;

}  // namespace

void Bomb::Awake() {
  _factory = GetService<Kivo::Services::Factory::IFactoryService>();
  _rigidbody = GetComponent<Engine::Rigidbody2D>();
}

void Bomb::Update() {
  if (_rigidbody == nullptr) return;
  const Engine::Vector2 velocity = _rigidbody->GetVelocity();
  // Near rest the angle would jump about with tiny changes of velocity, so the last rotation
  // stays.
  if (velocity.x * velocity.x + velocity.y * velocity.y <= kMinimumSpeedSquared) return;
  const float heading = std::atan2(velocity.y, velocity.x) * 180.0f / std::numbers::pi_v<float>;
  Engine::Transform& transform = GetTransform();
  const Engine::Quaternion target = Engine::RotationZ(heading);
  // At 100 degrees per second a frame of 0.02 seconds turns it by 2 degrees at most.
  transform.SetRotation(
      Engine::RotateTowards(transform.GetRotation(), target, _rotationSpeed * Engine::Time::GetDeltaTime()));
}

void Bomb::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (auto* enemy = collision.GetGameObject().GetComponent<Enemies::EnemyController>()) enemy->Kill();
  // Needs the bomb's transform, so it comes before Destroy; the explosion detaches itself in its
  // Awake.
  if (_factory) _factory->Instantiate(_explosionTemplate, GetTransform());
  Engine::Destroy(GetGameObject());
}

}  // namespace App::Scripts::Combat
