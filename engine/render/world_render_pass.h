#pragma once

// Draws the world's sprites through the main camera; the first pass of every frame.

#include "engine/render/render_pass.h"

namespace Engine {

class WorldRenderPass final : public IRenderPass {
 public:
  static constexpr int kOrder = 0;

  int GetOrder() const override { return kOrder; }
  void Render(IGraphics& graphics) override;
};

}  // namespace Engine
