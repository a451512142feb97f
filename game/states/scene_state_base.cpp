/*
 * Takes a scene state from its curtain to a ready scene: Enter shows the curtain and starts an
 * asynchronous load, whose completion calls OnLoaded.
 */
#include "game/states/scene_state_base.h"

namespace App::Scripts::States {

SceneStateBase::SceneStateBase()
    : _ui(GetService<Services::UI::IUIService>()),
      _sceneLoader(GetService<Kivo::Services::SceneLoader::ISceneLoaderService>()) {
  if (_sceneLoader) _loadingCurtain = _sceneLoader->LoadingCurtain();
}

void SceneStateBase::Enter(std::string sceneName) {
  ShowCurtain();
  if (_sceneLoader) _sceneLoader->LoadSceneAsync(std::move(sceneName), ENGINE_ACTION(&SceneStateBase::OnLoaded));
}

void SceneStateBase::OnLoaded() {
  // The canvas has to exist before SetUpScene, so that a subclass can create windows under it.
  if (_ui) _ui->UISceneSetup();
  SetUpScene();
  if (auto* curtain = _loadingCurtain.Get()) curtain->Hide();
}

void SceneStateBase::ShowCurtain() {
  if (auto* curtain = _loadingCurtain.Get()) curtain->Show();
}

}  // namespace App::Scripts::States
