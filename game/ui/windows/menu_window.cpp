/*
 * Registers the menu window, whose Construct does nothing but write a debug line.
 */
#include "game/ui/windows/menu_window.h"

#include "engine/scene/component_registry.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(MenuWindow)

void MenuWindow::Construct() { Debug("Constructing MenuWindow", true); }

}  // namespace App::Scripts::UI
