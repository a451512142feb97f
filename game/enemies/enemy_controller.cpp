/*
 * Runs an enemy from Construct to its removal. Construct supplies the data that Update needs to
 * move it and starts the lifetime timer. Kill gives the rewards and effects and then calls Death,
 * while the timer calls Death directly, so an enemy that times out counts as no kill and earns
 * nothing.
 */
#include "game/enemies/enemy_controller.h"

#include "engine/os/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "game/tally/run_tally.h"

namespace App::Scripts::Enemies {

ENGINE_COMPONENT(EnemyController)

void EnemyController::Awake() {
  _currency = GetService<Services::Currency::ICurrencyService>();
  _factory = GetService<Kivo::Services::Factory::IFactoryService>();
}

void EnemyController::Construct(const Services::StaticData::EnemyStaticData& staticData) {
  // Only the address is kept, so the data must outlive the enemy.
  _staticData = &staticData;
  Invoke(&EnemyController::Death, _lifeTime);
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 position = transform.GetPosition();
  // Scatters enemies up to one unit either way on each axis around the spawn position.
  const float a = Engine::Random::Range(-1.0f, 1.0f);
  const float b = Engine::Random::Range(-1.0f, 1.0f);
  transform.SetPosition({position.x + a, position.y + b, 0.0f});
}

void EnemyController::Update() {
  if (_staticData == nullptr) return;
  Engine::Transform& transform = GetTransform();
  // Left in the enemy's own frame, so its rotation decides the direction.
  const Engine::Vector3 left = transform.GetRotation() * Engine::Vector3(-1.0f, 0.0f, 0.0f);
  transform.SetPosition(transform.GetPosition() + left * (_staticData->Speed * Engine::Time::GetDeltaTime()));
}

void EnemyController::Kill() {
  // A bomb and its explosion can both hit the same enemy; this keeps the kill and its reward to
  // one.
  if (GetGameObject().IsBeingDestroyed()) return;
  Tally::RunTally::CountKill();
  if (_currency) _currency->AddBombByKill();
  if (_factory && _spawnText) _factory->Instantiate(_textTemplate, *_spawnText);
  if (_factory && _deathEffect) {
    const Engine::Transform& transform = GetTransform();
    _factory->Instantiate(_deathEffect, transform.GetPosition(), transform.GetRotation());
  }
  Death();
}

void EnemyController::Death() { Engine::Destroy(GetGameObject()); }

}  // namespace App::Scripts::Enemies
