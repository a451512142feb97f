/*
 * Carries the answer to a two-button question back to the code that asked. The setters, chained
 * through the returned builder, store the callbacks and relabel the buttons; a press then runs its
 * callback and closes the window.
 */
#include "game/ui/windows/confirmation_window.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(ConfirmationWindow)
ENGINE_METHODS(ConfirmationWindow, Confirm, Cancel, Close)

IWindowBuilder& ConfirmationWindow::SetCallbackConfirm(Engine::Action<> callback) {
  // A later call replaces the earlier callback; they do not add up.
  _confirmation = std::move(callback);
  return *this;
}

IWindowBuilder& ConfirmationWindow::SetCallbackCancel(Engine::Action<> callback) {
  _cancel = std::move(callback);
  return *this;
}

IWindowBuilder& ConfirmationWindow::SetButtonNameConfirm(const std::string& buttonName) {
  SetLabel(_yesBtn, buttonName);
  return *this;
}

IWindowBuilder& ConfirmationWindow::SetButtonNameCancel(const std::string& buttonName) {
  SetLabel(_noBtn, buttonName);
  return *this;
}

void ConfirmationWindow::Confirm() {
  // The callback runs before Close, because closing destroys the object that holds it.
  if (_confirmation) _confirmation();
  Close();
}

void ConfirmationWindow::Cancel() {
  if (_cancel) _cancel();
  Close();
}

}  // namespace App::Scripts::UI
