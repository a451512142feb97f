/*
 * Holds the installed graphics backend: SetCurrent shares in its ownership, while Current returns
 * a plain pointer that does not keep it alive.
 */
#include "engine/render/graphics.h"

#include "engine/core/replaceable_doors.h"

namespace Engine {

namespace {

std::shared_ptr<IGraphics>& CurrentGraphics() {
  static std::shared_ptr<IGraphics> graphics;
  return graphics;
}

}  // namespace

IGraphics* IGraphics::Current() { return CurrentGraphics().get(); }

void IGraphics::SetCurrent(std::shared_ptr<IGraphics> graphics) {
  ENGINE_REPLACEABLE_DOOR(IGraphics);
  CurrentGraphics() = std::move(graphics);
}

}  // namespace Engine
