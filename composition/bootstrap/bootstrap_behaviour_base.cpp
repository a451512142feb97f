/*
 * Runs the start and end that the bootstraps share: Awake goes on only when Setup has left both
 * settings and container in place, so the registrations and the set-up can rely on them.
 */
#include "composition/bootstrap/bootstrap_behaviour_base.h"

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Bootstrap {

BootstrapBehaviourBase::BootstrapBehaviourBase(Services::ServiceType scope, std::string name)
    : _scope(scope), _name(std::move(name)) {}

void BootstrapBehaviourBase::Awake() {
  if (!Setup()) return;
  RegisterScopeServices();
  StartAsync().Detach();
}

bool BootstrapBehaviourBase::Setup() {
  _settings = Extensions::ResourcesExtensions::LoadResources<Settings::KivoSettings>(_sourceSettings);
  if (!_settings) return false;
  _container = TakeContainer(_settings);
  return _container != nullptr;
}

Engine::Task<> BootstrapBehaviourBase::StartAsync() {
  // Made before the wait, since `this` may be gone when the coroutine resumes.
  const Engine::Ref<BootstrapBehaviourBase> self(this);
  co_await _container->SetupFromBehaviourAsync(_scope);
  // The set-up may finish frames later, after this component is gone.
  if (self) PostAwake();
}

void BootstrapBehaviourBase::OnDestroy() {
  // Setup takes the container last, so having one means the settings are loaded too.
  if (!_container) return;
  _container->DestroyFromBehaviour(_scope);
  Debug("'" + _name + "' destroyed", _settings->Debug);
}

}  // namespace Kivo::Bootstrap
