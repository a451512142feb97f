#pragma once

// A control that runs its OnClick handlers when pressed and released over it.
//
//   {"$type": "Button", "Interactable": true, "PressedColor": [0.75, 0.75, 0.75, 1],
//    "OnClick": [{"target": {"$ref": "Shop"}, "component": "ShopItem", "method": "OnBuy"}]}
//
//   button->GetOnClick().Subscribe(ENGINE_ACTION(&ShopScreen::OnBuyPressed));
//
// Template bindings name operations registered with ENGINE_METHODS. What every button
// does alike (a click sound) listens to all of them at once:
//
//   Engine::Button::GetOnAnyClick().Subscribe(ENGINE_ACTION(&ClickSound::HandleClick));
//
// While held down it shows so: its TargetGraphic (the graphic on its own object unless
// the template names another) is drawn multiplied by PressedColor.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button final : public Selectable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  Event<>& GetOnClick() { return _onClick; }
  // Runs for a click on any button, before that button's own handlers.
  static Event<>& GetOnAnyClick();
  // Held down by the pointer that went down on it.
  bool IsPressed() const { return _pressed; }
  Graphic* GetTargetGraphic() const { return _targetGraphic.Get(); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  Event<> _onClick;
  Ref<Graphic> _targetGraphic;
  Color _pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
  bool _pressed = false;

  ENGINE_NAMED_FIELDS_WITH_BASE(Selectable, (OnClick, _onClick), (TargetGraphic, _targetGraphic),
                                (PressedColor, _pressedColor))
};

}  // namespace Engine
