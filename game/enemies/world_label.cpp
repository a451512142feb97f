/*
 * Projects the object's position to the screen on waking and in LateUpdate, and writes it to the
 * label.
 */
#include "game/enemies/world_label.h"

#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"

namespace App::Scripts::Enemies {

ENGINE_COMPONENT(WorldLabel)

void WorldLabel::Awake() {
  if (auto* label = _label.Get()) _canvas = label->GetGameObject().GetComponentInParent<Engine::Canvas>();
  // Placed at once, so the label need not wait for the first LateUpdate.
  Place();
}

void WorldLabel::LateUpdate() { Place(); }

void WorldLabel::Place() {
  Engine::RectTransform* label = _label.Get();
  const Engine::Camera* camera = Engine::Camera::GetMain();
  if (label == nullptr || camera == nullptr || _canvas == nullptr) return;
  const float scale = _canvas->GetScaleFactor();
  if (scale <= 0) return;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform().GetPosition());
  // Screen to canvas units: 300 at a scale of 1.5 becomes 200.
  label->SetAnchoredPosition(Engine::Vector2(screen.x, screen.y) / scale);
}

}  // namespace App::Scripts::Enemies
