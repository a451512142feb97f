#pragma once

#include "game/ui/windows/i_window.h"
#include "game/ui/windows/window_base.h"

namespace App::Scripts::UI {

// The menu scene's window.
class MenuWindow final : public WindowBase, public IWindow {
 public:
  void Construct() override;
};

}  // namespace App::Scripts::UI
