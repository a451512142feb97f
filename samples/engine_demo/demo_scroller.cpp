#include "samples/engine_demo/demo_scroller.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace Samples::EngineDemo {

ENGINE_COMPONENT(DemoScroller)

void DemoScroller::Update() {
  auto* sprite = GetComponent<Engine::SpriteRenderer>();
  if (sprite == nullptr) return;
  auto& material = sprite->GetMaterial();
  // Kept within one repeat, so the offset never grows large enough to lose precision.
  const Engine::Vector2 offset = material.GetTextureOffset() + _speed * Engine::Time::GetDeltaTime();
  material.SetTextureOffset({offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)});
}

}  // namespace Samples::EngineDemo
