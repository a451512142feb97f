#pragma once

// Opens a window by its id when the button beside it is pressed; the HUD's and the
// menu's gear open the settings this way.
//
//   {"$type": "WindowOpener", "_windowId": "Settings"},
//   {"$type": "Button", "OnClick": [{"target": {"$ref": ""}, "component": "WindowOpener", "method": "Open"}]}

#include <memory>

#include "engine/core/fields.h"
#include "framework/services/mono_kivo.h"
#include "game/data/window_id.h"

namespace App::Scripts::Services::UI {
class IUIService;
}

namespace App::Scripts::UI {

class WindowOpener final : public Kivo::Services::MonoKivo {
 public:
  void Open();

 protected:
  void Awake() override;

 private:
  Data::WindowId _windowId = Data::WindowId::None;
  std::shared_ptr<Services::UI::IUIService> _ui;

  ENGINE_FIELDS(_windowId)
};

}  // namespace App::Scripts::UI
