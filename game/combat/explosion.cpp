/*
 * Sizes the blast from the current skill radius when it is created, then kills on contact until
 * the timer disables the collider.
 */
#include "game/combat/explosion.h"

#include "engine/physics/collision2d.h"
#include "engine/scene/component_registry.h"
#include "game/enemies/enemy_controller.h"

namespace App::Scripts::Combat {

ENGINE_COMPONENT(Explosion)

void Explosion::Awake() {
  // Still a child of the bomb, it would be destroyed along with it.
  GetTransform().SetParent(nullptr, true);
  _skills = GetService<Services::Skills::ISkillsService>();
  _collider = GetComponent<Engine::CircleCollider2D>();
  // Read once, so a later upgrade does not change this blast; without the service the radius is 0.
  const float radius = static_cast<float>(_skills ? _skills->BombRadius() : 0.0);
  for (const auto& part : _transforms) {
    if (auto* transform = part.Get()) transform->SetLocalScale({radius, radius, 0.0f});
  }
  if (_collider != nullptr) _collider->SetRadius(radius);
  Invoke(&Explosion::DisableCollider, _lifeTimeCollider);
}

void Explosion::DisableCollider() {
  if (_collider != nullptr) _collider->SetEnabled(false);
}

void Explosion::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (auto* enemy = collision.GetGameObject().GetComponent<Enemies::EnemyController>()) enemy->Kill();
}

}  // namespace App::Scripts::Combat
