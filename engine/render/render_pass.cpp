#include "engine/render/render_pass.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

std::vector<std::shared_ptr<IRenderPass>>& Passes() {
  static std::vector<std::shared_ptr<IRenderPass>> passes;
  return passes;
}

}  // namespace

void RenderPasses::Add(std::shared_ptr<IRenderPass> pass) { Passes().push_back(std::move(pass)); }

void RenderPasses::Remove(const std::shared_ptr<IRenderPass>& pass) { std::erase(Passes(), pass); }

void RenderPasses::RenderAll(IGraphics& graphics) {
  auto& passes = Passes();
  // Orders rarely change: an insertion sort keeps joining order among equals and costs
  // one look per pass when nothing moved.
  for (std::size_t i = 1; i < passes.size(); ++i) {
    for (std::size_t j = i; j > 0 && passes[j]->GetOrder() < passes[j - 1]->GetOrder(); --j) {
      std::swap(passes[j], passes[j - 1]);
    }
  }
  // A pass may join or leave while the frame is drawn: draw this frame's, kept alive.
  static std::vector<std::shared_ptr<IRenderPass>> drawing;
  drawing.assign(passes.begin(), passes.end());
  for (const auto& pass : drawing) pass->Render(graphics);
  drawing.clear();
}

void RenderPasses::Clear() { Passes().clear(); }

}  // namespace Engine
