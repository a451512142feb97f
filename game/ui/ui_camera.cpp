/*
 * Looks up the Camera on its own object at Awake, for Camera() to hand out.
 */
#include "game/ui/ui_camera.h"

#include "engine/scene/component_registry.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(UICamera)

void UICamera::Awake() { _camera = GetComponent<Engine::Camera>(); }

}  // namespace App::Scripts::UI
