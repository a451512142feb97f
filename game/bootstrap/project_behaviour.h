#pragma once

#include "composition/bootstrap/project_behaviour_base.h"

namespace App::Scripts::Bootstrap {

// The game's project bootstrap, on the first scene: the save/load service for the
// game's progress, the game's five project services, then the game's states, entering
// the first. Its registration rows are in game_registrations.cpp.
class ProjectBehaviour : public Kivo::Bootstrap::ProjectBehaviourBase {
 protected:
  void RegisterSaveLoadService() override;
  void RegisterGameServices() override;
  void PostAwake() override;
};

}  // namespace App::Scripts::Bootstrap
