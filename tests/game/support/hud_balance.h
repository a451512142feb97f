#pragma once

// What the one live HUD shows as the balance.

#include <string>

#include "engine/ui/text.h"
#include "game/hud/game_hud.h"
#include "tests/game/support/live_components.h"

namespace App::Testing {

inline std::string HudBalance() {
  return The<Scripts::UI::GameHUD>()
      .GetTransform()
      .Find("Balance/Amount")
      ->GetGameObject()
      .GetComponent<Engine::Text>()
      ->GetText();
}

}  // namespace App::Testing
