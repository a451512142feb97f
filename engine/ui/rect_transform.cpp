/*
 * Resolves a rectangle by walking up the hierarchy: GetFrame asks for the parent's frame and
 * PlaceIn lays this element out inside it, until a canvas with no rectangle above it, or the
 * screen, ends the walk. No result is stored, so a changed anchor shows in the next query, and
 * each query pays for the walk again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace Engine {

ENGINE_COMPONENT(RectTransform)

RectTransform::Frame RectTransform::GetParentFrame() const {
  const Transform* parent = GetParent();
  if (const RectTransform* rect = parent ? parent->AsRectTransform() : nullptr) return rect->GetFrame();
  return {Vector2(0.0f), Screen::GetSize()};
}

RectTransform::Frame RectTransform::GetFrame() const {
  // A canvas with no rectangle above it covers the whole screen, in canvas units.
  const auto* canvas = GetGameObject().GetComponent<Canvas>();
  if (canvas != nullptr && (GetParent() == nullptr || GetParent()->AsRectTransform() == nullptr)) {
    const float scale = canvas->GetScaleFactor();
    // A scale factor of 2 on a screen 1920 pixels wide gives 960 units. The element's own anchors,
    // size and local scale are not read here.
    return {Vector2(0.0f), Screen::GetSize() / scale, Vector2(0.0f), Vector2(scale)};
  }
  return PlaceIn(GetParentFrame());
}

RectTransform::Frame RectTransform::PlaceIn(const Frame& parent) const {
  const Vector2 span = parent.Max - parent.Min;
  const Vector2 anchorLow = parent.Min + span * _anchorMin;
  const Vector2 anchorHigh = parent.Min + span * _anchorMax;
  // Anchors 0 and 1 in a parent 400 wide with a SizeDelta of -20 give 380.
  const Vector2 size = span * (_anchorMax - _anchorMin) + _sizeDelta;
  const Vector2 pivot = glm::mix(anchorLow, anchorHigh, _pivot) + _anchoredPosition;
  const Vector2 min = pivot - size * _pivot;
  // Min and Max stay unscaled; only the mapping to the screen takes the scale. With the pivot at
  // 100, a scale of 2 and a parent that maps one to one, the origin is -100, and 100 still lands
  // on -100 + 2 * 100 = 100.
  const Vector2 scale(GetLocalScale());
  // Scaled about the pivot: the pivot stays where it is.
  return {min, min + size, parent.ToScreen(pivot - scale * pivot), parent.Scale * scale};
}

Vector2 RectTransform::GetSize() const {
  const Frame frame = GetFrame();
  return frame.Max - frame.Min;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const Frame parent = GetParentFrame();
  const auto i = static_cast<int>(axis);
  // Solves PlaceIn's size formula for SizeDelta: in a parent 400 wide with anchors 0 and 0.5, a
  // size of 250 stores 50.
  _sizeDelta[i] = size - (parent.Max[i] - parent.Min[i]) * (_anchorMax[i] - _anchorMin[i]);
}

ScreenRect RectTransform::GetScreenRect() const {
  const Frame frame = GetFrame();
  const Vector2 a = frame.ToScreen(frame.Min);
  const Vector2 b = frame.ToScreen(frame.Max);
  // A negative scale swaps the corners, so they are sorted to keep the size from turning negative.
  const Vector2 low = glm::min(a, b);
  return {low, glm::max(a, b) - low};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const Frame frame = GetFrame();
  return {frame.ToScreen(frame.Min), frame.ToScreen({frame.Max.x, frame.Min.y}), frame.ToScreen(frame.Max),
          frame.ToScreen({frame.Min.x, frame.Max.y})};
}

Vector2 RectTransform::GetPixelsPerUnit() const { return GetFrame().Scale; }

void RectTransform::MoveByScreenPixels(const Vector2& pixels) {
  // AnchoredPosition is in the parent's units, so the parent's scale converts the distance, not
  // the element's own. An axis scaled to 0 does not move.
  const Vector2 scale = GetParentFrame().Scale;
  _anchoredPosition += Vector2(scale.x != 0 ? pixels.x / scale.x : 0.0f, scale.y != 0 ? pixels.y / scale.y : 0.0f);
}

}  // namespace Engine
