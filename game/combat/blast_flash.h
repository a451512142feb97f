#pragma once

// The look of a short burst (a blast, a Zorbel's poof): its sprite goes from _startScale
// to full size over _growTime (swelling from below 1, settling from above), fades out
// until _lifeTime and then removes the whole object it belongs to (the template's root),
// so a burst template cleans up after itself.
//
//   {"$type": "BlastFlash", "_startScale": 0.3, "_growTime": 0.1, "_lifeTime": 0.45}

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace App::Scripts::Combat {

class BlastFlash final : public Engine::Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(float age);

  float _startScale = 0.3f;
  float _growTime = 0.1f;
  float _lifeTime = 0.45f;
  Engine::SpriteRenderer* _renderer = nullptr;
  Engine::Color _color = Engine::Color::White();
  float _age = 0;

  ENGINE_FIELDS(_startScale, _growTime, _lifeTime)
};

}  // namespace App::Scripts::Combat
