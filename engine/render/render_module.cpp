/*
 * Ties one backend to the engine for as long as the module lives. The constructor installs it,
 * adds the world pass and subscribes to quality changes; the destructor takes all three back. Each
 * EndFrame runs a whole frame on it.
 */
#include "engine/render/render_module.h"

#include "engine/core/event.h"
#include "engine/os/graphics_quality.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/world_render_pass.h"

namespace Engine {

RenderModule::RenderModule(std::shared_ptr<IGraphics> graphics)
    : _graphics(std::move(graphics)), _worldPass(std::make_shared<WorldRenderPass>()) {
  IGraphics::SetCurrent(_graphics);
  RenderPasses::Add(_worldPass);
  GraphicsQuality::OnLevelChanged().Subscribe(ENGINE_ACTION(&RenderModule::OnQualityLevelChanged));
}

RenderModule::~RenderModule() {
  GraphicsQuality::OnLevelChanged().Unsubscribe(ENGINE_ACTION(&RenderModule::OnQualityLevelChanged));
  RenderPasses::Remove(_worldPass);
  // Other graphics may have been installed since; those have to stay current.
  if (IGraphics::Current() == _graphics.get()) IGraphics::SetCurrent(nullptr);
}

void RenderModule::OnQualityLevelChanged(const QualityLevelSettings& level, bool applyExpensiveChanges) {
  _graphics->ApplyQualityLevel(level, applyExpensiveChanges);
}

void RenderModule::EndFrame() {
  const Camera* camera = Camera::GetMain();
  // Without a main camera the frame is still cleared and its passes still run.
  _graphics->BeginFrame(camera != nullptr ? camera->GetBackgroundColor() : Color::Black());
  RenderPasses::RenderAll(*_graphics);
  _graphics->EndFrame();
}

}  // namespace Engine
