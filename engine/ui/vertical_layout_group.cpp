/*
 * Lays out the active children in rows by rewriting their anchors, sizes and positions.
 * UpdateLayout works in two passes: the first settles each child's column and width, then reads
 * its height and collects row heights; the second places the children downwards from the top edge.
 * Between them the group may resize itself to the stack, so the second pass reads the group's
 * height afresh. Widths must come first, since a wrapped text's height depends on its width.
 */
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {

ENGINE_COMPONENT(VerticalLayoutGroup)

namespace {

// 0 for left (upper), 0.5 for centre (middle), 1 for right (lower).
float HorizontalFactor(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
// Both factors count on TextAlignment running row by row from the upper left: value 5 is column 2
// of row 1, giving 1 across and 0.5 down.
float VerticalFactor(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

}  // namespace

void VerticalLayoutGroup::PlaceHorizontally(RectTransform& child, float left, float right) const {
  const Vector2 pivot = child.GetPivot();
  if (_childForceExpandWidth) {
    child.SetAnchorMin({0.0f, child.GetAnchorMin().y});
    child.SetAnchorMax({1.0f, child.GetAnchorMax().y});
    child.SetSizeDelta({-(left + right), child.GetSizeDelta().y});
    // The offset moves the pivot so that both margins come out right. With left 20, right 10 and a
    // centred pivot it is 20 - 30 * 0.5 = 5.
    child.SetAnchoredPosition({left - (left + right) * pivot.x, child.GetAnchoredPosition().y});
    return;
  }
  const float width = child.GetSize().x;
  const float anchor = HorizontalFactor(_childAlignment);
  child.SetAnchorMin({anchor, child.GetAnchorMin().y});
  child.SetAnchorMax({anchor, child.GetAnchorMax().y});
  child.SetSizeDelta({width, child.GetSizeDelta().y});
  // Measured from the anchor to the pivot. Right-aligned with a right margin of 10, width 50 and a
  // centred pivot, it is -10 - 25 = -35, which leaves the right edge 10 inside.
  child.SetAnchoredPosition(
      {left * (1 - anchor) - right * anchor + width * (pivot.x - anchor), child.GetAnchoredPosition().y});
}

float VerticalLayoutGroup::ChildHeight(const RectTransform& child) const {
  if (_childControlHeight) {
    if (const auto* text = child.GetGameObject().GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
      return text->GetPreferredHeight();
    }
  }
  return child.GetSize().y;
}

std::size_t VerticalLayoutGroup::Columns(float width, std::size_t children) const {
  if (_minColumnWidth <= 0 || children < 2) return 1;
  // n columns have n - 1 gaps, so one spacing is added to the width before dividing. Width 500,
  // side paddings of 16, spacing 12 and minimum 150 give 480 / 162, so 2 columns.
  const float fit = std::floor((width - _padding.Left - _padding.Right + _spacing) / (_minColumnWidth + _spacing));
  return fit < 2 ? 1 : std::min(static_cast<std::size_t>(fit), children);
}

void VerticalLayoutGroup::UpdateLayout() {
  RectTransform* own = GetTransform().AsRectTransform();
  if (own == nullptr) return;
  std::vector<RectTransform*> children;
  for (Transform* child : own->Children()) {
    RectTransform* rect = child->AsRectTransform();
    if (rect != nullptr && rect->GetGameObject().IsActiveSelf()) children.push_back(rect);
  }
  const float width = own->GetSize().x;
  const std::size_t columns = Columns(width, children.size());
  const float columnWidth =
      (width - _padding.Left - _padding.Right - _spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  // Each row's height: its tallest child's.
  std::vector<float> heights(children.size());
  // Rounded up, so 5 children in 2 columns make 3 rows.
  std::vector<float> rows((children.size() + columns - 1) / columns, 0.0f);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float left = _padding.Left + static_cast<float>(i % columns) * (columnWidth + _spacing);
    PlaceHorizontally(*children[i], left, width - left - columnWidth);
    heights[i] = ChildHeight(*children[i]);
    rows[i / columns] = std::max(rows[i / columns], heights[i]);
  }
  float stack = _padding.Top + _padding.Bottom;
  for (const float row : rows) stack += row;
  // The row count is unsigned, so subtracting 1 from zero rows would wrap around.
  if (!rows.empty()) stack += _spacing * static_cast<float>(rows.size() - 1);
  if (_fitHeightToChildren) own->SetSizeWithCurrentAnchors(RectAxis::Vertical, stack);

  // Spare height is shared out by alignment: 100 left over puts a middle-aligned stack 50 lower. A
  // stack taller than the group starts at the top padding.
  float top = _padding.Top + std::max(0.0f, own->GetSize().y - stack) * VerticalFactor(_childAlignment);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& rect = *children[i];
    const float height = heights[i];
    rect.SetAnchorMin({rect.GetAnchorMin().x, 1.0f});
    rect.SetAnchorMax({rect.GetAnchorMax().x, 1.0f});
    rect.SetSizeDelta({rect.GetSizeDelta().x, height});
    // With the anchor at the top edge and y pointing up, moving down is negative: top 20, height
    // 40 and a centred pivot give -40.
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, -(top + height * (1 - rect.GetPivot().y))});
    // Moves down only after a row's last column, so children sharing a row share its top.
    if ((i + 1) % columns == 0) top += rows[i / columns] + _spacing;
  }
}

}  // namespace Engine
