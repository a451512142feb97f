#include "engine/render/world_render_pass.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

void WorldRenderPass::Render(IGraphics& graphics) {
  const Camera* camera = Camera::GetMain();
  if (camera == nullptr || !graphics.ShowsFrames()) return;
  const Matrix4x4 worldToScreen = camera->GetWorldToScreenMatrix();
  const ScreenRect view{Vector2(0.0f), graphics.GetScreenSize()};
  for (const SpriteRenderer* renderer : SpriteRenderer::InDrawOrder()) renderer->Render(graphics, worldToScreen, view);
}

}  // namespace Engine
