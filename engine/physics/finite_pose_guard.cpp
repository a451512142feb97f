/*
 * Lets a pose through when it is finite and logs only on the change to non-finite, with _refusing
 * carrying the last answer between calls.
 */
#include "engine/physics/finite_pose_guard.h"

#include <utility>

#include "engine/console/console.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Engine {

bool FinitePoseGuard::Admits(bool finite, const Component& component) {
  if (finite) {
    _refusing = false;
    return true;
  }
  // exchange returns the old flag while setting it, so repeated refusals stay silent.
  if (!std::exchange(_refusing, true)) {
    Console::LogError(ClassName(component) + " on '" + component.GetName() +
                      "': its position, rotation or scale is not finite, and physics does not take it");
  }
  return false;
}

}  // namespace Engine
