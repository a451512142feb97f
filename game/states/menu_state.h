#pragma once

#include "game/states/scene_state_base.h"

namespace App::Scripts::States {

// A menu scene with the menu window. No transition of the game enters it.
class MenuState final : public SceneStateBase {
 protected:
  void SetUpScene() override {
    if (_ui) _ui->CreateWindow(Data::WindowId::Menu);
  }
};

}  // namespace App::Scripts::States
