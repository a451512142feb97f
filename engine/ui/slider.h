#pragma once

// A value between MinValue and MaxValue, set by pressing or dragging along the slider
// from left (min) to right (max). Its FillRect's right anchor follows the normalised
// value, and so do both horizontal anchors of its HandleRect: the knob sits where the
// value is, also at the ends where the fill has no width. The pointer is measured against
// the fill's parent rectangle (the fill area), or the slider's own without one.
//
//   {"$type": "Slider", "MinValue": 0, "MaxValue": 100, "Value": 40, "FillRect": {"$ref": "Fill Area/Fill"},
//    "HandleRect": {"$ref": "Handle Area/Handle"}}

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  float GetValue() const { return _value; }
  // Clamps to the range; handlers hear of a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at MinValue, 1 at MaxValue.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float normalized);
  float GetMinValue() const { return _minValue; }
  void SetMinValue(float minValue);
  float GetMaxValue() const { return _maxValue; }
  void SetMaxValue(float maxValue);
  RectTransform* GetFillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* GetHandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* handle);
  Event<float>& GetOnValueChanged() { return _onValueChanged; }

  void OnPointerDown(const PointerEventData& event) override;
  bool UsesDragThreshold() const override { return false; }
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override {}

 protected:
  void Awake() override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals() const;
  void FollowPointer(const Vector2& position);

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  float _value = 0.0f;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  Event<float> _onValueChanged;

  ENGINE_NAMED_FIELDS_WITH_BASE(Selectable, (MinValue, _minValue), (MaxValue, _maxValue), (Value, _value),
                                (FillRect, _fillRect), (HandleRect, _handleRect))
};

}  // namespace Engine
