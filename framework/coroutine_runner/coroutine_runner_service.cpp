/*
 * Runs routines on a component it does not own. Both operations look the host up when called,
 * since it may have been destroyed since construction.
 */
#include "framework/coroutine_runner/coroutine_runner_service.h"

#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::CoroutineRunner {

CoroutineRunnerService::CoroutineRunnerService(Engine::Component& hostComponent)
    : _settings(Extensions::ResourcesExtensions::LoadSettings<CoroutineRunnerSettings>(_sourceSettings)),
      _hostComponent(&hostComponent) {}

Engine::Coroutine CoroutineRunnerService::StartCoroutine(Engine::Routine coroutine) {
  Debug("Start coroutine '" + coroutine.Name() + "'", _settings->Debug);
  Engine::Component* host = _hostComponent.Get();
  if (host == nullptr) {
    Error("Cannot start coroutine '" + coroutine.Name() + "': its host component is gone", true);
    return {};
  }
  // Moved last, because the messages above still need the routine's name.
  return host->StartCoroutine(std::move(coroutine));
}

void CoroutineRunnerService::StopCoroutine(const Engine::Coroutine& coroutine) {
  if (!coroutine) {
    Warning("It's impossible to stop Coroutine. Coroutine is null", _settings->Debug);
    return;
  }
  Debug("Stop coroutine '" + coroutine.Name() + "'", _settings->Debug);
  // A missing host is passed over in silence here, while StartCoroutine reports it: there is no
  // component left to stop the routine on.
  if (Engine::Component* host = _hostComponent.Get()) host->StopCoroutine(coroutine);
}

}  // namespace Kivo::Services::CoroutineRunner
