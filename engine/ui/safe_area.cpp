/*
 * Writes the screen's safe area as anchors within the parent rectangle, clearing size and offset
 * so that the anchors alone decide the result. Without a parent RectTransform, or with an empty
 * one, the element keeps its placement.
 */
#include "engine/ui/safe_area.h"

#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(SafeArea)

void SafeArea::UpdateLayout() {
  RectTransform* rect = GetTransform().AsRectTransform();
  const Transform* above = rect ? rect->GetParent() : nullptr;
  const RectTransform* parent = above ? above->AsRectTransform() : nullptr;
  if (parent == nullptr) return;
  const ScreenRect area = parent->GetScreenRect();
  if (area.Size.x <= 0 || area.Size.y <= 0) return;
  const ScreenRect safe = Screen::GetSafeArea();
  // A safe area starting 100 pixels above the bottom of a parent 1000 high gives a low anchor of
  // 0.1.
  rect->SetAnchorMin((safe.Min - area.Min) / area.Size);
  rect->SetAnchorMax((safe.Max() - area.Min) / area.Size);
  rect->SetSizeDelta(Vector2(0.0f));
  rect->SetAnchoredPosition(Vector2(0.0f));
}

}  // namespace Engine
