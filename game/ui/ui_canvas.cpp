/*
 * Finds the canvas on its own object at Awake; Construct later ties it to a camera and does
 * nothing without that canvas.
 */
#include "game/ui/ui_canvas.h"

#include "engine/scene/component_registry.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(UICanvas)

void UICanvas::Awake() { _canvas = GetComponent<Engine::Canvas>(); }

void UICanvas::Construct(Engine::Camera* camera) {
  Engine::Canvas* canvas = _canvas.Get();
  if (canvas == nullptr) return;
  canvas->SetRenderMode(camera != nullptr ? Engine::RenderMode::ScreenSpaceCamera
                                          : Engine::RenderMode::ScreenSpaceOverlay);
  // Set along with the mode: a null camera also clears any world camera set earlier.
  canvas->SetWorldCamera(camera != nullptr ? &camera->GetGameObject() : nullptr);
}

}  // namespace App::Scripts::UI
