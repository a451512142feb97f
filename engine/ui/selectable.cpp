/*
 * Combines the control's own flag, its active state and its canvas groups.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(GetGameObject());
}

}  // namespace Engine
