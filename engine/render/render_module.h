#pragma once

// Draws the frame at its end: clears to the main camera's background, draws every
// render pass in order, presents. While it lives its graphics are IGraphics::Current().

#include <memory>

#include "engine/core/engine_module.h"

namespace Engine {

class IGraphics;
class WorldRenderPass;

class RenderModule final : public IEngineModule {
 public:
  explicit RenderModule(std::shared_ptr<IGraphics> graphics);
  ~RenderModule() override;
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;

  void EndFrame() override;

 private:
  std::shared_ptr<IGraphics> _graphics;
  std::shared_ptr<WorldRenderPass> _worldPass;
};

}  // namespace Engine
