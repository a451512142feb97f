#pragma once

// The base of the controls the pointer operates (Button, Slider): they answer only while
// interactable, that is while their own Interactable is set and no CanvasGroup above them
// turns interaction off. A control that does not answer still catches the pointer.

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Engine {

class Selectable : public Component {
 public:
  bool GetInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool IsInteractable() const;

 protected:
  Selectable() = default;

 private:
  bool _interactable = true;

  ENGINE_NAMED_FIELDS((Interactable, _interactable))
};

}  // namespace Engine
