/*
 * Registers the info window and its Close method, which comes from WindowBase.
 */
#include "game/ui/windows/info_window.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(InfoWindow)
ENGINE_METHODS(InfoWindow, Close)

}  // namespace App::Scripts::UI
