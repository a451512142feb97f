/*
 * Gives windows their shared behaviour: access to the UI service, closing by destroying the
 * object, and a default for each builder setting. The defaults all end in MissingImplementation,
 * which reports the setting's name and returns the window, so a caller's chain carries on.
 */
#include "game/ui/windows/window_base.h"

#include "engine/core/action.h"
#include "engine/scene/instantiate.h"
#include "game/ui/i_ui_service.h"

namespace App::Scripts::UI {

// A window that overrides Awake must call this one, or _ui stays null and it can open no further
// windows.
void WindowBase::Awake() { _ui = GetService<Services::UI::IUIService>(); }

void WindowBase::Close() { Engine::Destroy(GetGameObject()); }

IWindowBuilder& WindowBase::SetTitle(const std::string&) { return MissingImplementation("SetTitle"); }
IWindowBuilder& WindowBase::SetDescription(const std::string&) { return MissingImplementation("SetDescription"); }
IWindowBuilder& WindowBase::SetCallbackConfirm(Engine::Action<>) { return MissingImplementation("SetCallbackConfirm"); }
IWindowBuilder& WindowBase::SetCallbackCancel(Engine::Action<>) { return MissingImplementation("SetCallbackCancel"); }
IWindowBuilder& WindowBase::SetButtonNameConfirm(const std::string&) {
  return MissingImplementation("SetButtonNameConfirm");
}
IWindowBuilder& WindowBase::SetButtonNameCancel(const std::string&) {
  return MissingImplementation("SetButtonNameCancel");
}

IWindowBuilder& WindowBase::MissingImplementation(std::string_view setting) {
  // GetName tells which window object lacks the setting.
  Error("'" + std::string(setting) + "' implementation is missing in the '" + GetName() + "'", true);
  return *this;
}

}  // namespace App::Scripts::UI
