/*
 * Declares the service that ties together the progress event, the coroutine runner and the
 * curtain. The event belongs to the service and not to a single load, so one subscription hears
 * later loads too, until it is taken back.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/routines/routine.h"
#include "framework/coroutine_runner/i_coroutine_runner_service.h"
#include "framework/scene_loader/i_scene_loader_service.h"
#include "framework/scene_loader/scene_loader_settings.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::SceneLoader {

class SceneLoaderService final : public ServiceBase, public ISceneLoaderService {
 public:
  SceneLoaderService();

  void Inject() override;
  void SubscribeOnProgressUpdated(Engine::Action<float> handler) override;
  void UnsubscribeOnProgressUpdated(const Engine::Action<float>& handler) override;
  void LoadSceneAsync(std::string sceneName, Engine::Action<> onLoaded) override;
  Engine::Ref<ILoadingCurtain> LoadingCurtain() const override { return _loadingCurtain; }

 protected:
  // Creates the curtain from its template.
  void Init() override;

 private:
  Engine::Routine LoadSceneRoutine(std::string sceneName, Engine::Action<> onLoaded);

  // Stays above _settings, which the constructor loads through this path.
  const std::string _sourceSettings = "Kivo/SceneLoaderSettings";
  const std::shared_ptr<const SceneLoaderSettings> _settings;
  Engine::Event<float> OnProgressUpdated;
  // Null until Inject; LoadSceneAsync starts no routine without it.
  std::shared_ptr<CoroutineRunner::ICoroutineRunnerService> _coroutineRunner;
  // Empty until Init, and afterwards too when the template is missing or has no LoadingCurtain.
  Engine::Ref<ILoadingCurtain> _loadingCurtain;
};

}  // namespace Kivo::Services::SceneLoader
