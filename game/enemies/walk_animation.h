#pragma once

// Steps through its sprite's frames while the object lives: a walk cycle.
//
//   {"$type": "WalkAnimation", "_frames": ["Sprites/Game/ZorbelStep1", "Sprites/Game/ZorbelStep2"],
//    "_framesPerSecond": 6}

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace App::Scripts::Enemies {

class WalkAnimation final : public Engine::Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<std::shared_ptr<Engine::Sprite>> _frames;
  float _framesPerSecond = 6.0f;
  Engine::SpriteRenderer* _renderer = nullptr;
  float _age = 0;
  std::size_t _shown = 0;

  ENGINE_FIELDS(_frames, _framesPerSecond)
};

}  // namespace App::Scripts::Enemies
