/*
 * Moves the content vertically and holds it against the viewport. Dragging, the wheel and the
 * layout pass all end in ClampContent, which compares both rectangles on the screen and shifts the
 * content by the gap, so overshooting an end is undone at once.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(ScrollRect)

void ScrollRect::Awake() { EnsureMask(); }

RectTransform* ScrollRect::GetViewport() const {
  if (RectTransform* viewport = _viewport.Get()) return viewport;
  return GetTransform().AsRectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  _viewport = viewport;
  EnsureMask();
}

void ScrollRect::EnsureMask() {
  RectTransform* viewport = GetViewport();
  // Runs on Awake and on each viewport change; the test avoids adding a second mask.
  if (viewport != nullptr && viewport->GetGameObject().GetComponent<RectMask>() == nullptr) {
    viewport->GetGameObject().AddComponent<RectMask>();
  }
}

void ScrollRect::ClampContent() {
  RectTransform* content = _content.Get();
  const RectTransform* viewport = GetViewport();
  if (content == nullptr || viewport == nullptr) return;
  const ScreenRect view = viewport->GetScreenRect();
  const ScreenRect box = content->GetScreenRect();
  // A positive gap means that the content leaves that end of the viewport uncovered.
  const float gapAbove = view.Max().y - box.Max().y;
  const float gapBelow = box.Min.y - view.Min.y;
  float move = 0.0f;
  // Short content goes to the top from either side. Taller content moves only off an uncovered
  // end: a view of 0..100 and content of -150..80 give a gap of 20, and the content moves up to
  // -130..100.
  if (box.Size.y <= view.Size.y || gapAbove > 0) {
    move = gapAbove;
  } else if (gapBelow > 0) {
    move = -gapBelow;
  }
  if (move != 0) content->MoveByScreenPixels({0.0f, move});
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (RectTransform* content = _content.Get()) {
    // Only the vertical part is used, and Delta is already in screen pixels, unlike the wheel's
    // distance below, which is in canvas units.
    content->MoveByScreenPixels({0.0f, event.Delta.y});
    ClampContent();
  }
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (RectTransform* content = _content.Get()) {
    // The wheel turned away from the user shows what lies above.
    content->SetAnchoredPosition(content->GetAnchoredPosition() -
                                 Vector2(0.0f, event.ScrollDelta.y * _scrollSensitivity));
    ClampContent();
  }
}

}  // namespace Engine
