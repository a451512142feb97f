#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "framework/scene_loader/i_loading_curtain.h"
#include "framework/scene_loader/i_scene_loader_service.h"
#include "framework/services/net_kivo.h"
#include "framework/state_machine/i_state.h"
#include "game/ui/i_ui_service.h"

namespace App::Scripts::States {

// A state that loads a scene behind the loading curtain and sets it up once it is
// active: a UI camera and canvas, then what the subclass adds, then the curtain goes.
// Leaving the state shows the curtain again, so it covers the next load from the start.
// A scene that cannot be loaded leaves the curtain up; the loader has said why.
class SceneStateBase : public Kivo::Services::NetKivo, public Kivo::Services::StateMachine::IState<std::string> {
 public:
  void Enter(std::string sceneName) override;
  void Exit() override { ShowCurtain(); }

 protected:
  // Looks up the services it uses; the services are ready by then.
  SceneStateBase();

  // Runs once the scene is active and has its UI camera and canvas.
  virtual void SetUpScene() = 0;

  std::shared_ptr<Services::UI::IUIService> _ui;

 private:
  void OnLoaded();
  void ShowCurtain();

  std::shared_ptr<Kivo::Services::SceneLoader::ISceneLoaderService> _sceneLoader;
  Engine::Ref<Kivo::Services::SceneLoader::ILoadingCurtain> _loadingCurtain;
};

}  // namespace App::Scripts::States
