/*
 * Adds up speed times frame time and hands the sum to the material as its horizontal texture
 * offset.
 */
#include "game/parallax/parallax_effect.h"

#include "engine/console/console.h"
#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Parallax {

ENGINE_COMPONENT(ParallaxEffect)

void ParallaxEffect::Start() {
  _renderer = GetComponent<Engine::SpriteRenderer>();
  // Warned of once at the start; Update then quietly does nothing.
  if (!_renderer) Engine::Console::LogWarning("ParallaxEffect on '" + GetName() + "' has no SpriteRenderer to scroll");
}

void ParallaxEffect::Update() {
  auto* renderer = _renderer.Get();
  if (renderer == nullptr) return;
  // At 0.2, five seconds add one whole texture width.
  _distance += _speed * Engine::Time::GetDeltaTime();
  renderer->GetMaterial().SetTextureOffset({_distance, 0.0f});
}

}  // namespace App::Scripts::Parallax
