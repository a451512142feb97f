#pragma once

// One layer of the frame's drawing. The renderer draws its passes in ascending order:
// the world's sprites first, then each canvas of the UI.

#include <memory>

namespace Engine {

class IGraphics;

class IRenderPass {
 public:
  virtual ~IRenderPass() = default;
  virtual int GetOrder() const = 0;
  virtual void Render(IGraphics& graphics) = 0;
};

// Where passes join the frame; the render module draws them.
class RenderPasses {
 public:
  static void Add(std::shared_ptr<IRenderPass> pass);
  static void Remove(const std::shared_ptr<IRenderPass>& pass);
  // Every pass, in order.
  static void RenderAll(IGraphics& graphics);
  static void Clear();
};

}  // namespace Engine
