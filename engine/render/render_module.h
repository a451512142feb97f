#pragma once

// Draws the frame at its end: clears to the main camera's background, draws every
// render pass in order, presents. While it lives its graphics are IGraphics::Current(),
// and every change of quality level reaches them through it.

#include <memory>

#include "engine/core/engine_module.h"

namespace Engine {

class IGraphics;
class WorldRenderPass;
struct QualityLevelSettings;

class RenderModule final : public IEngineModule {
 public:
  explicit RenderModule(std::shared_ptr<IGraphics> graphics);
  ~RenderModule() override;
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;

  void EndFrame() override;

 private:
  void OnQualityLevelChanged(const QualityLevelSettings& level, bool applyExpensiveChanges);

  std::shared_ptr<IGraphics> _graphics;
  std::shared_ptr<WorldRenderPass> _worldPass;
};

}  // namespace Engine
