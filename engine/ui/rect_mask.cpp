/*
 * Takes the clip from the object's RectTransform, worked out anew on each call and aligned to the
 * screen axes.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(RectMask)

ScreenRect RectMask::GetClipRect() const {
  const RectTransform* rect = GetTransform().AsRectTransform();
  return rect ? rect->GetScreenRect() : ScreenRect{};
}

}  // namespace Engine
