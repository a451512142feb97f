#pragma once

// Stacks its active children top to bottom inside its rectangle, before every draw.
//
//   {"$type": "VerticalLayoutGroup", "Spacing": 12, "Padding": {"Top": 20, "Left": 16, "Right": 16},
//    "ChildAlignment": "UpperCenter", "ChildForceExpandWidth": true, "ChildControlHeight": false,
//    "FitHeightToChildren": true}
//
// ChildForceExpandWidth stretches the children to the padded width; otherwise they keep
// their widths and line up as ChildAlignment says. ChildControlHeight gives children
// that carry a Text the height their text takes; other children keep their heights.
// ChildAlignment also places the stack when it is shorter than the group.
// FitHeightToChildren makes the group exactly as tall as its stack (a scroll view's
// content). MinColumnWidth, when set, lets a wide group flow its children into as many
// columns of at least that width as fit (never more than there are children), left to
// right and then row by row, each row as tall as its tallest child; the padding and
// alignment then hold for each column.

#include <cstddef>

#include "engine/core/fields.h"
#include "engine/render/graphics.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_offset.h"

namespace Engine {

class RectTransform;

class VerticalLayoutGroup final : public LayoutController {
 public:
  const RectOffset& GetPadding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { _padding = padding; }
  float GetSpacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  TextAlignment GetChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }
  bool GetChildForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool expand) { _childForceExpandWidth = expand; }
  bool GetChildControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool control) { _childControlHeight = control; }
  bool GetFitHeightToChildren() const { return _fitHeightToChildren; }
  void SetFitHeightToChildren(bool fit) { _fitHeightToChildren = fit; }
  float GetMinColumnWidth() const { return _minColumnWidth; }
  void SetMinColumnWidth(float width) { _minColumnWidth = width; }

  void UpdateLayout() override;

 private:
  // Within the group's width less `left` and `right`.
  void PlaceHorizontally(RectTransform& child, float left, float right) const;
  float ChildHeight(const RectTransform& child) const;
  std::size_t Columns(float width, std::size_t children) const;

  RectOffset _padding;
  float _spacing = 0.0f;
  TextAlignment _childAlignment = TextAlignment::UpperLeft;
  bool _childForceExpandWidth = true;
  bool _childControlHeight = false;
  bool _fitHeightToChildren = false;
  float _minColumnWidth = 0.0f;

  ENGINE_NAMED_FIELDS((Padding, _padding), (Spacing, _spacing), (ChildAlignment, _childAlignment),
                      (ChildForceExpandWidth, _childForceExpandWidth), (ChildControlHeight, _childControlHeight),
                      (FitHeightToChildren, _fitHeightToChildren), (MinColumnWidth, _minColumnWidth))
};

}  // namespace Engine
