#include "engine/ui/vertical_layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {

ENGINE_COMPONENT(VerticalLayoutGroup)

namespace {

// 0 for left (upper), 0.5 for centre (middle), 1 for right (lower).
float HorizontalFactor(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
float VerticalFactor(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

}  // namespace

void VerticalLayoutGroup::PlaceHorizontally(RectTransform& child) const {
  const float left = _padding.Left;
  const float right = _padding.Right;
  const Vector2 pivot = child.GetPivot();
  if (_childForceExpandWidth) {
    child.SetAnchorMin({0.0f, child.GetAnchorMin().y});
    child.SetAnchorMax({1.0f, child.GetAnchorMax().y});
    child.SetSizeDelta({-(left + right), child.GetSizeDelta().y});
    child.SetAnchoredPosition({left - (left + right) * pivot.x, child.GetAnchoredPosition().y});
    return;
  }
  const float width = child.GetSize().x;
  const float anchor = HorizontalFactor(_childAlignment);
  child.SetAnchorMin({anchor, child.GetAnchorMin().y});
  child.SetAnchorMax({anchor, child.GetAnchorMax().y});
  child.SetSizeDelta({width, child.GetSizeDelta().y});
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

void VerticalLayoutGroup::UpdateLayout() {
  RectTransform* own = GetTransform().AsRectTransform();
  if (own == nullptr) return;
  struct Entry {
    RectTransform* Rect;
    float Height;
  };
  std::vector<Entry> entries;
  for (Transform* child : own->Children()) {
    RectTransform* rect = child->AsRectTransform();
    if (rect == nullptr || !rect->GetGameObject().IsActiveSelf()) continue;
    PlaceHorizontally(*rect);
    entries.push_back({rect, ChildHeight(*rect)});
  }
  float stack = _padding.Top + _padding.Bottom;
  for (const auto& entry : entries) stack += entry.Height;
  if (!entries.empty()) stack += _spacing * static_cast<float>(entries.size() - 1);
  if (_fitHeightToChildren) own->SetSizeWithCurrentAnchors(RectAxis::Vertical, stack);

  float top = _padding.Top + std::max(0.0f, own->GetSize().y - stack) * VerticalFactor(_childAlignment);
  for (const auto& [rect, height] : entries) {
    rect->SetAnchorMin({rect->GetAnchorMin().x, 1.0f});
    rect->SetAnchorMax({rect->GetAnchorMax().x, 1.0f});
    rect->SetSizeDelta({rect->GetSizeDelta().x, height});
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -(top + height * (1 - rect->GetPivot().y))});
    top += height + _spacing;
  }
}

}  // namespace Engine
