/*
 * Keeps a value between two limits and mirrors it in the anchors of a fill and a handle. The value
 * setters, limit changes and the pointer all go through Set, which clamps, stores, updates the
 * visuals and notifies last, so a listener already sees the new state.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(Slider)

void Slider::Awake() { Set(_value, false); }

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::GetNormalizedValue() const {
  // Limits 10 and 20 with a value of 15 give 0.5; equal or reversed limits give 0 instead of a
  // division by zero.
  return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_minValue + (_maxValue - _minValue) * normalized); }

void Slider::SetMinValue(float minValue) {
  _minValue = minValue;
  // Setting the same value again pulls it inside the new limit, and notifies only if that changed
  // it.
  Set(_value, true);
}

void Slider::SetMaxValue(float maxValue) {
  _maxValue = maxValue;
  Set(_value, true);
}

void Slider::SetFillRect(RectTransform* fill) {
  _fillRect = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handleRect = handle;
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  // std::clamp requires a low bound no greater than the high one, so a maximum below the minimum
  // counts as the minimum.
  const float clamped = std::clamp(value, _minValue, std::max(_minValue, _maxValue));
  const bool changed = clamped != _value;
  _value = clamped;
  UpdateVisuals();
  if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() const {
  const float normalized = GetNormalizedValue();
  if (RectTransform* fill = _fillRect.Get()) {
    // At 0.25 the fill is anchored from 0 to 0.25 of its parent's width; its vertical anchors stay
    // as they were.
    fill->SetAnchorMin({0.0f, fill->GetAnchorMin().y});
    fill->SetAnchorMax({normalized, fill->GetAnchorMax().y});
  }
  if (RectTransform* handle = _handleRect.Get()) {
    handle->SetAnchorMin({normalized, handle->GetAnchorMin().y});
    handle->SetAnchorMax({normalized, handle->GetAnchorMax().y});
  }
}

void Slider::FollowPointer(const Vector2& position) {
  if (!IsInteractable()) return;
  const RectTransform* fill = _fillRect.Get();
  // The fill's anchors are fractions of its parent, so the pointer is measured against that same
  // rectangle, with the slider's own as the fallback.
  const Transform* fillArea = fill ? fill->GetParent() : nullptr;
  const RectTransform* area = fillArea ? fillArea->AsRectTransform() : nullptr;
  if (area == nullptr) area = GetTransform().AsRectTransform();
  if (area == nullptr) return;
  const ScreenRect rect = area->GetScreenRect();
  if (rect.Size.x <= 0) return;
  // A pointer at 150 on an area that starts at 100 and is 200 wide gives 0.25; past either end it
  // stays at 0 or 1.
  SetNormalizedValue(std::clamp((position.x - rect.Min.x) / rect.Size.x, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& event) { FollowPointer(event.Position); }

void Slider::OnDrag(const PointerEventData& event) { FollowPointer(event.Position); }

}  // namespace Engine
