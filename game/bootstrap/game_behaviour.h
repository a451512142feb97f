#pragma once

#include "composition/bootstrap/scene_behaviour_base.h"

namespace App::Scripts::Bootstrap {

// The game scene's bootstrap: the spawner, for as long as the scene lives.
class GameBehaviour final : public Kivo::Bootstrap::SceneBehaviourBase {
 protected:
  void RegisterGameServices() override;
};

}  // namespace App::Scripts::Bootstrap
