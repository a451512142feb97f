#pragma once

// The floating text of a kill: "+" and the bombs a kill pays, drifting up for a moment.
// Created under the enemy's text spawn point, it leaves it at once and takes its local
// placement as its place in the world, scattered by up to half a unit.
//
//   {"$type": "TextZorbla", "_text": {"$ref": "Canvas/Label"}, "_lifeTime": 0.5, "_speed": 3}

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/services/mono_kivo.h"
#include "game/services/skills/i_skills_service.h"

namespace App::Scripts::Enemies {

class TextZorbla final : public Kivo::Services::MonoKivo {
 public:
  // Called _lifeTime seconds after it appeared.
  void Destroy();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Text> _text;
  float _lifeTime = 0.5f;
  // World units per second, along its own up direction.
  float _speed = 3.0f;
  std::shared_ptr<Services::Skills::ISkillsService> _skills;

  ENGINE_FIELDS(_text, _lifeTime, _speed)
};

}  // namespace App::Scripts::Enemies
