#pragma once

// A thrown bomb: a dynamic 2D body whose template gives it the velocity of a throw and
// the gravity it falls by. It turns to face its flight, and at its first contact with
// anything it kills the enemy it touched, if any, leaves an explosion and is gone.
//
//   {"$type": "Bomb", "_rotationSpeed": 100, "_explosionTemplate": "Prefabs/Game/Explosion"}

#include <memory>

#include "engine/core/fields.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object_template.h"
#include "framework/factory/i_factory_service.h"
#include "framework/services/mono_kivo.h"
#include "game/combat/explosion.h"

namespace App::Scripts::Combat {

class Bomb final : public Kivo::Services::MonoKivo {
 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

 private:
  // Degrees per second.
  float _rotationSpeed = 100.0f;
  Engine::Prefab<Explosion> _explosionTemplate;
  std::shared_ptr<Kivo::Services::Factory::IFactoryService> _factory;
  Engine::Rigidbody2D* _rigidbody = nullptr;

  ENGINE_FIELDS(_rotationSpeed, _explosionTemplate)
};

}  // namespace App::Scripts::Combat
