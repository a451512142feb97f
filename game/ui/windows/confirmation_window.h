#pragma once

// A question with two buttons. The template binds them to Confirm and Cancel; each runs
// its callback, when one was given, and closes the window.

#include <string>

#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/ui/windows/description_window.h"

namespace App::Scripts::UI {

class ConfirmationWindow final : public DescriptionWindow {
 public:
  IWindowBuilder& SetCallbackConfirm(Engine::Action<> callback) override;
  IWindowBuilder& SetCallbackCancel(Engine::Action<> callback) override;
  IWindowBuilder& SetButtonNameConfirm(const std::string& buttonName) override;
  IWindowBuilder& SetButtonNameCancel(const std::string& buttonName) override;

  void Confirm();
  void Cancel();

 private:
  Engine::Ref<Engine::Text> _yesBtn;
  Engine::Ref<Engine::Text> _noBtn;
  Engine::Action<> _confirmation;
  Engine::Action<> _cancel;

  ENGINE_FIELDS_WITH_BASE(DescriptionWindow, _yesBtn, _noBtn)
};

}  // namespace App::Scripts::UI
