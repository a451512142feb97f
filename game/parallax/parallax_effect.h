#pragma once

// Scrolls a background layer endlessly by moving the texture on its own sprite's
// material, not the object. Layers with different speeds give depth; their textures must
// repeat horizontally.
//
//   {"$type": "ParallaxEffect", "_speed": 0.2}   // texture widths per second, 0 ... 0.5

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace App::Scripts::Parallax {

class ParallaxEffect final : public Engine::Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  float _speed = 0.2f;
  // Each renderer has a material of its own, so layers scroll independently.
  Engine::Ref<Engine::SpriteRenderer> _renderer;
  // Never wrapped back: the renderer drops whole repeats itself.
  float _distance = 0;

  ENGINE_FIELDS(_speed)
};

}  // namespace App::Scripts::Parallax
