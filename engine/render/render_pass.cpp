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
  auto ordered = Passes();
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->GetOrder() < b->GetOrder(); });
  for (const auto& pass : ordered) pass->Render(graphics);
}

void RenderPasses::Clear() { Passes().clear(); }

}  // namespace Engine
