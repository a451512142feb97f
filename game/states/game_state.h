#pragma once

#include "game/states/scene_state_base.h"

namespace App::Scripts::States {

// The game scene: the player, the enemy stream and the HUD.
class GameState final : public SceneStateBase {
 protected:
  void SetUpScene() override;
};

}  // namespace App::Scripts::States
