#include "engine/ui/button.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/event_json.h"

namespace Engine {

ENGINE_COMPONENT(Button)

Event<>& Button::GetOnAnyClick() {
  static Event<> onAnyClick;
  return onAnyClick;
}

void Button::OnPointerDown(const PointerEventData&) { _pressed = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  GetOnAnyClick().Invoke();
  _onClick.Invoke();
}

void Button::OnDisable() { _pressed = false; }

}  // namespace Engine
