#pragma once

// The game's windows one after another, each for a few seconds, over the parallax
// background: a place to see and try every window in a real window.
//
//   kivo-game --scene WindowGallery
//
// It is the gallery scene's project bootstrap: the game's services, then the windows in
// turn, from the first again after the last.

#include "engine/core/fields.h"
#include "engine/routines/routine.h"
#include "game/bootstrap/project_behaviour.h"
#include "game/data/window_id.h"

namespace Samples::WindowGallery {

class WindowGallery final : public App::Scripts::Bootstrap::ProjectBehaviour {
 protected:
  void PostAwake() override;

 private:
  Engine::Routine ShowWindows();
  // Opens the window `id` with sample texts.
  void Open(App::Scripts::Data::WindowId id);
  void HideCurtain();

  float _secondsPerWindow = 3;

  ENGINE_FIELDS(_secondsPerWindow)
};

}  // namespace Samples::WindowGallery
