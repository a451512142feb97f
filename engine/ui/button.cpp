/*
 * Pointer events drive a pressed flag and its tint, and a click runs the shared event before the
 * button's own.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/event_json.h"

namespace Engine {

ENGINE_COMPONENT(Button)

Event<>& Button::GetOnAnyClick() {
  static Event<> onAnyClick;
  return onAnyClick;
}

void Button::Awake() {
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

// A press while not interactable stores false, so the tint stays white.
void Button::OnPointerDown(const PointerEventData&) { SetPressed(IsInteractable()); }

void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  GetOnAnyClick().Invoke();
  _onClick.Invoke();
}

// A disabled component is sent no pointer up, so the press ends here.
void Button::OnDisable() { SetPressed(false); }

void Button::SetPressed(bool pressed) {
  _pressed = pressed;
  if (auto* graphic = _targetGraphic.Get()) graphic->SetStateTint(pressed ? _pressedColor : Color::White());
}

}  // namespace Engine
