#pragma once

// A vertical scroll view: its Content moves up and down behind the Viewport (the scroll
// view's own rectangle unless one is named) by dragging and by the mouse wheel, and
// never further than keeps the viewport covered; content shorter than the viewport
// stays at its top. The viewport clips what it shows and what the pointer can reach
// (it gets a RectMask when it has none).
//
//   {"$type": "ScrollRect", "Content": {"$ref": "Viewport/Content"}, "Viewport": {"$ref": "Viewport"},
//    "ScrollSensitivity": 40}
//
// ScrollSensitivity is canvas units per unit of wheel movement.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

class RectTransform;

class ScrollRect final : public LayoutController, public IDragHandler, public IScrollHandler {
 public:
  RectTransform* GetContent() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* GetViewport() const;
  void SetViewport(RectTransform* viewport);
  float GetScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

  // Moves the content back inside its limits.
  void ClampContent();

  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override {}
  void OnScroll(const PointerEventData& event) override;
  void UpdateLayout() override { ClampContent(); }

 protected:
  void Awake() override;

 private:
  void EnsureMask();

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  float _scrollSensitivity = 40.0f;

  ENGINE_NAMED_FIELDS((Content, _content), (Viewport, _viewport), (ScrollSensitivity, _scrollSensitivity))
};

}  // namespace Engine
