#include "engine/render/graphics.h"

namespace Engine {

namespace {

std::shared_ptr<IGraphics>& CurrentGraphics() {
  static std::shared_ptr<IGraphics> graphics;
  return graphics;
}

}  // namespace

IGraphics* IGraphics::Current() { return CurrentGraphics().get(); }

void IGraphics::SetCurrent(std::shared_ptr<IGraphics> graphics) { CurrentGraphics() = std::move(graphics); }

}  // namespace Engine
