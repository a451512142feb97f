/*
 * Interaction is decided by walking from the object to the root: one enabled group that forbids it
 * settles the answer, whatever nearer groups allow.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup)

bool CanvasGroup::AllowInteraction(const GameObject& object) {
  for (const GameObject* node = &object; node != nullptr; node = node->ParentObject()) {
    for (const CanvasGroup* group : node->ComponentsOfType<CanvasGroup>()) {
      if (group->IsActiveAndEnabled() && !group->_interactable) return false;
    }
  }
  return true;
}

}  // namespace Engine
