/*
 * Registers the error window and its Close method, which comes from WindowBase.
 */
#include "game/ui/windows/error_window.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(ErrorWindow)
ENGINE_METHODS(ErrorWindow, Close)

}  // namespace App::Scripts::UI
