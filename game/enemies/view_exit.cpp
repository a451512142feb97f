/*
 * Tests the object's position in LateUpdate and destroys it past the limit.
 */
#include "game/enemies/view_exit.h"

#include "engine/render/camera_fit.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"

namespace App::Scripts::Enemies {

ENGINE_COMPONENT(ViewExit)

void ViewExit::LateUpdate() {
  const Engine::WorldRect view = Engine::CameraFit::MainView();
  // With the edge at -9 and a margin of 0.7 it goes below -9.7.
  if (view.Size.x <= 0 || GetTransform().GetPosition().x >= view.Min.x - _margin) return;
  Engine::Destroy(GetGameObject());
}

}  // namespace App::Scripts::Enemies
