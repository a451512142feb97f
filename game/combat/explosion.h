#pragma once

// The blast a bomb leaves: a circle of radius BombRadius that kills every enemy it
// touches during its first _lifeTimeCollider seconds. Created under the bomb, it stays
// where the bomb burst when the bomb goes. Its template removes it (see BlastFlash).
//
//   {"$type": "Explosion", "_transforms": [{"$ref": "Blast"}], "_lifeTimeCollider": 0.1}

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/transform.h"
#include "framework/services/mono_kivo.h"
#include "game/services/skills/i_skills_service.h"

namespace App::Scripts::Combat {

class Explosion final : public Kivo::Services::MonoKivo {
 public:
  // Called _lifeTimeCollider seconds after the blast: from then on it kills nothing.
  void DisableCollider();

 protected:
  void Awake() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

 private:
  // The visual parts, scaled to the radius.
  std::vector<Engine::Ref<Engine::Transform>> _transforms;
  float _lifeTimeCollider = 0.1f;
  std::shared_ptr<Services::Skills::ISkillsService> _skills;
  Engine::CircleCollider2D* _collider = nullptr;

  ENGINE_FIELDS(_transforms, _lifeTimeCollider)
};

}  // namespace App::Scripts::Combat
