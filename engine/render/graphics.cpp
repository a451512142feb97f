#include "engine/render/graphics.h"

#include <cassert>

namespace Engine {

namespace {

std::shared_ptr<IGraphics>& CurrentGraphics() {
  static std::shared_ptr<IGraphics> graphics;
  return graphics;
}

}  // namespace

IGraphics& IGraphics::Current() {
  assert(CurrentGraphics() && "no graphics backend installed");
  return *CurrentGraphics();
}

bool IGraphics::Exists() { return CurrentGraphics() != nullptr; }

void IGraphics::SetCurrent(std::shared_ptr<IGraphics> graphics) { CurrentGraphics() = std::move(graphics); }

}  // namespace Engine
