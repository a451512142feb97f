/*
 * Opens the window whose id is set in the template, through the UI service looked up in Awake.
 */
#include "game/ui/windows/window_opener.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"
#include "game/ui/i_ui_service.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(WindowOpener)
ENGINE_METHODS(WindowOpener, Open)

void WindowOpener::Awake() { _ui = GetService<Services::UI::IUIService>(); }

void WindowOpener::Open() {
  // The returned builder is ignored, so the window gets no further settings from here.
  if (_ui) _ui->CreateWindow(_windowId);
}

}  // namespace App::Scripts::UI
