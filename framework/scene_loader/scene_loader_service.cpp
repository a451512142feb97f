/*
 * Runs a scene load as a coroutine and raises its progress to subscribers. Inject has to fetch the
 * coroutine runner before a load can start, and Init makes the curtain from the settings'
 * template. A load keeps the new scene from activating until listeners have heard 1, then lets it
 * activate, waits until the operation is done and calls back.
 */
#include "framework/scene_loader/scene_loader_service.h"

#include "engine/core/task.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "framework/resources/resources_extensions.h"
#include "framework/scene_loader/loading_curtain.h"

namespace Kivo::Services::SceneLoader {

namespace {

// The engine holds a load at this progress while its activation is held back.
constexpr float kLoadedProgress = 0.9f;

}  // namespace

SceneLoaderService::SceneLoaderService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<SceneLoaderSettings>(_sourceSettings)) {}

void SceneLoaderService::Inject() { _coroutineRunner = GetService<CoroutineRunner::ICoroutineRunnerService>(); }

void SceneLoaderService::Init() {
  const auto& curtainTemplate = _settings->LoadingCurtainTemplate;
  if (!curtainTemplate) {
    Error("No 'LoadingCurtainTemplate' in '" + _sourceSettings + "': scenes load without a curtain", true);
    return;
  }
  // The curtain's Awake looks up this loader to subscribe to its progress, so the loader has to be
  // registered by now.
  Engine::GameObject* curtain = Engine::Instantiate(*curtainTemplate.Get());
  // The qualified name is needed: inside this class plain LoadingCurtain means the member
  // function.
  _loadingCurtain = curtain->GetComponent<SceneLoader::LoadingCurtain>();
  if (!_loadingCurtain) {
    Error("The template '" + curtainTemplate.Get()->GetPath() + "' carries no 'LoadingCurtain'", true);
    // A copy without the component could not be shown or hidden through the loader, so it is not
    // kept.
    Engine::Destroy(*curtain);
  }
}

void SceneLoaderService::SubscribeOnProgressUpdated(Engine::Action<float> handler) {
  OnProgressUpdated.Subscribe(std::move(handler));
}

void SceneLoaderService::UnsubscribeOnProgressUpdated(const Engine::Action<float>& handler) {
  OnProgressUpdated.Unsubscribe(handler);
}

void SceneLoaderService::LoadSceneAsync(std::string sceneName, Engine::Action<> onLoaded) {
  Debug("Load scene '" + sceneName + "'", _settings->Debug);
  if (_coroutineRunner) _coroutineRunner->StartCoroutine(LoadSceneRoutine(std::move(sceneName), std::move(onLoaded)));
}

// The parameters are taken by value because the routine outlives the call that starts it.
Engine::Routine SceneLoaderService::LoadSceneRoutine(std::string sceneName, Engine::Action<> onLoaded) {
  const auto operation = Engine::SceneManager::LoadSceneAsync(sceneName);
  if (!operation) {
    Error("Load scene '" + sceneName + "' failed to load", true);
    co_return;
  }
  operation->SetAllowSceneActivation(false);
  // Progress of 0.3, 0.6 and 0.9 on three frames is heard as 0.3, 0.6 and 1: the loop ends at 0.9
  // without passing it on. A load that is already there is heard as 1 alone.
  while (operation->GetProgress() < kLoadedProgress) {
    if (OnProgressUpdated.HasHandlers()) OnProgressUpdated.Invoke(operation->GetProgress());
    co_await Engine::NextFrame{};
  }
  OnProgressUpdated.Invoke(1.0f);
  operation->SetAllowSceneActivation(true);
  // The routine's own reference keeps the operation alive for as long as it waits.
  Engine::WaitUntil activated([loading = operation.get()] { return loading->IsDone(); });
  co_await activated;
  Debug("Scene '" + sceneName + "' loaded", _settings->Debug);
  if (onLoaded) onLoaded();
}

}  // namespace Kivo::Services::SceneLoader
