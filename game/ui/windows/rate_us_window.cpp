/*
 * Runs the store-rating flow as a chain of windows that pass one callback along. A step either
 * goes through Continue, which creates the next window and gives it the callback, or through
 * Finish, which runs the callback; both then close this window.
 */
#include "game/ui/windows/rate_us_window.h"

#include "engine/core/action.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"
#include "game/ui/i_ui_service.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(RateUsWindow)
ENGINE_METHODS(RateUsWindow, RateUs, CloseRateUs, RateUsStars, Feedback, CloseWrapper)

IWindowBuilder& RateUsWindow::SetCallbackConfirm(Engine::Action<> callback) {
  _enableHud = std::move(callback);
  // Continue calls this setter too, so the offer is marked again at the second window.
  if (auto* social = Social()) social->SetOpenByThisUser();
  return *this;
}

void RateUsWindow::RateUs() { Continue(Data::WindowId::RateUsStars); }

void RateUsWindow::CloseRateUs() { Continue(Data::WindowId::RateUsFeedback); }

void RateUsWindow::RateUsStars() {
  if (auto* social = Social()) social->OpenStore();
  Finish();
}

void RateUsWindow::Feedback() {
  if (auto* social = Social()) social->OpenMail();
  Finish();
}

void RateUsWindow::CloseWrapper() { Finish(); }

void RateUsWindow::Continue(Data::WindowId next) {
  IWindowBuilder* window = _ui ? _ui->CreateWindow(next) : nullptr;
  if (window == nullptr) {
    // Without the next window the flow ends now, so whatever waits for its end (the
    // HUD) is not left waiting for good.
    Finish();
    return;
  }
  // The callback has to move on before Close, which destroys this window and whatever it still
  // holds.
  window->SetCallbackConfirm(std::move(_enableHud));
  Close();
}

void RateUsWindow::Finish() {
  // The member is emptied before the call, so a second Finish finds nothing to run.
  if (_enableHud) std::exchange(_enableHud, {})();
  Close();
}

Kivo::Services::Social::ISocialService* RateUsWindow::Social() {
  if (!_social) _social = GetService<Kivo::Services::Social::ISocialService>();
  return _social.get();
}

}  // namespace App::Scripts::UI
