/*
 * Animates a burst by age alone: Awake shows age 0, so the first frame already has the starting
 * scale, and each Update shows the next age until the lifetime ends.
 */
#include "game/combat/blast_flash.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"

namespace App::Scripts::Combat {

ENGINE_COMPONENT(BlastFlash)

void BlastFlash::Awake() {
  _renderer = GetComponent<Engine::SpriteRenderer>();
  if (_renderer != nullptr) _color = _renderer->GetColor();
  Show(0);
}

void BlastFlash::Update() {
  _age += Engine::Time::GetDeltaTime();
  if (_age >= _lifeTime) {
    Engine::Destroy(GetTransform().GetRoot().GetGameObject());
    return;
  }
  Show(_age);
}

void BlastFlash::Show(float age) {
  // Without a grow time the sprite is at full size at once, which also avoids dividing by zero.
  const float grown = _growTime > 0 ? std::min(1.0f, age / _growTime) : 1.0f;
  // Fast at first, settling at full size.
  const float scale = _startScale + (1 - _startScale) * (1 - (1 - grown) * (1 - grown));
  GetTransform().SetLocalScale({scale, scale, 1.0f});
  if (_renderer == nullptr) return;
  // Kept above zero for a lifetime no longer than the growth.
  const float fadeTime = std::max(1e-6f, _lifeTime - _growTime);
  Engine::Color color = _color;
  // Negative ages of the fade, during growth, clamp to full alpha.
  color.a *= std::clamp(1 - (age - _growTime) / fadeTime, 0.0f, 1.0f);
  _renderer->SetColor(color);
}

}  // namespace App::Scripts::Combat
