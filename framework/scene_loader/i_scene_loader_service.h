#pragma once

// Loads a scene by name in the background and calls back once it is active. Listeners
// hear the progress once per frame: values below 0.9 while loading, then exactly 1.
//
//   loadingCurtain->Show();
//   sceneLoader->LoadSceneAsync("Game", ENGINE_ACTION(&GameState::OnLoaded));
//
// The loader never shows or hides the curtain itself.

#include <string>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "framework/scene_loader/i_loading_curtain.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::SceneLoader {

class ISceneLoaderService : public virtual IKivoService {
 public:
  virtual void SubscribeOnProgressUpdated(Engine::Action<float> handler) = 0;
  virtual void UnsubscribeOnProgressUpdated(const Engine::Action<float>& handler) = 0;
  // Returns at once; `onLoaded` (may be empty) runs once the scene is active. An unknown
  // scene gives an error line, and no progress and no callback.
  virtual void LoadSceneAsync(std::string sceneName, Engine::Action<> onLoaded) = 0;
  // The curtain made at initialisation; empty when its template was missing.
  virtual Engine::Ref<ILoadingCurtain> LoadingCurtain() const = 0;
};

}  // namespace Kivo::Services::SceneLoader
