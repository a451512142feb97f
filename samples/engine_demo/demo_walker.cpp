/*
 * Moves an object along x at a steady speed between two bounds, turning at either one, and tints
 * its sprite for a short time after a drop hits it. The collision handler sets the flash timer and
 * counts the hit; the updates that follow run the timer down and pick the colour.
 */
#include "samples/engine_demo/demo_walker.h"

#include <algorithm>

#include "engine/physics/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "samples/engine_demo/demo_drop.h"

namespace Samples::EngineDemo {

ENGINE_COMPONENT(DemoWalker)

void DemoWalker::Start() { _stats = Engine::FindFirstObjectByType<DemoStats>(); }

void DemoWalker::Update() {
  auto& transform = GetTransform();
  Engine::Vector3 position = transform.GetPosition();
  position.x += _direction * _speed * Engine::Time::GetDeltaTime();
  // A step to 2.03 with a bound of 2 is put back to 2, so the next step starts within the range
  // and does not turn round again.
  if (position.x > _maxX || position.x < _minX) {
    _direction = -_direction;
    position.x = std::clamp(position.x, _minX, _maxX);
  }
  transform.SetPosition(position);

  _flashLeft -= Engine::Time::GetDeltaTime();
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
    sprite->SetColor(_flashLeft > 0 ? _flashColor : Engine::Color::White());
  }
}

void DemoWalker::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (collision.GetGameObject().GetComponent<DemoDrop>() == nullptr) return;
  _flashLeft = _flashSeconds;
  if (auto* stats = _stats.Get()) stats->AddHit();
}

}  // namespace Samples::EngineDemo
