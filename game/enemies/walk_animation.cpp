/*
 * Turns elapsed time into a frame number and gives the renderer a new sprite only when that number
 * changes.
 */
#include "game/enemies/walk_animation.h"

#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Enemies {

ENGINE_COMPONENT(WalkAnimation)

void WalkAnimation::Awake() {
  _renderer = GetComponent<Engine::SpriteRenderer>();
  if (_renderer != nullptr && !_frames.empty()) _renderer->SetSprite(_frames.front());
}

void WalkAnimation::Update() {
  if (_renderer == nullptr || _frames.empty()) return;
  _age += Engine::Time::GetDeltaTime();
  // With 2 frames at 6 per second, an age of 0.5 s gives 3 % 2 = 1.
  const auto frame = static_cast<std::size_t>(std::floor(_age * _framesPerSecond)) % _frames.size();
  if (frame == _shown) return;
  _shown = frame;
  _renderer->SetSprite(_frames[frame]);
}

}  // namespace App::Scripts::Enemies
