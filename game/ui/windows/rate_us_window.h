#pragma once

// The windows that ask for a store rating: one class behind the ids RateUs,
// RateUsStars and RateUsFeedback, each template binding other buttons. The callback given
// to the first window travels on to the next one and runs once, when the flow ends:
//
//   RateUs --RateUs()--> RateUsStars --RateUsStars()--> store page, callback
//          --CloseRateUs()--> RateUsFeedback --Feedback()--> feedback mail, callback
//   any window --CloseWrapper()--> callback

#include <memory>

#include "device/social/i_social_service.h"
#include "engine/core/action.h"
#include "game/data/window_id.h"
#include "game/ui/windows/window_base.h"

namespace App::Scripts::UI {

class RateUsWindow final : public WindowBase {
 public:
  // Keeps `callback` for the end of the flow and marks the offer as seen for good.
  IWindowBuilder& SetCallbackConfirm(Engine::Action<> callback) override;

  void RateUs();
  void CloseRateUs();
  void RateUsStars();
  void Feedback();
  void CloseWrapper();

 private:
  // Hands the flow on to the window `next`; if it cannot be made, the flow ends here.
  void Continue(Data::WindowId next);
  void Finish();
  Kivo::Services::Social::ISocialService* Social();

  std::shared_ptr<Kivo::Services::Social::ISocialService> _social;
  Engine::Action<> _enableHud;
};

}  // namespace App::Scripts::UI
