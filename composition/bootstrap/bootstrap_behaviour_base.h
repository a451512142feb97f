#pragma once

// What the project and the scene bootstrap share: when created, KivoSettings is loaded
// into _settings and a container taken into _container, the scope's services are
// registered and set up, then PostAwake runs; when destroyed, the scope is torn down.
// A subclass says where its container comes from and what it registers.

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "framework/services/mono_kivo.h"
#include "framework/services/service.h"
#include "framework/settings/kivo_settings.h"

namespace Kivo::Bootstrap {

class BootstrapBehaviourBase : public Services::MonoKivo {
 protected:
  // `scope` is the scope it registers into; `name` goes into its "'<name>' destroyed" line.
  BootstrapBehaviourBase(Services::ServiceType scope, std::string name);

  template <class TService>
  void RegisterService(std::shared_ptr<TService> service) {
    if (_container) _container->RegisterSingle<TService>(std::move(service), _scope);
  }

  // The place where a game registers its own services of this scope.
  virtual void RegisterGameServices() {}
  // Called once, after every service of the scope is ready.
  virtual void PostAwake() {}

  void Awake() override;
  void OnDestroy() override;

  // The container for this scope, or nullptr (with an error line) to stop the start.
  virtual std::shared_ptr<Services::Service> TakeContainer(std::shared_ptr<const Settings::KivoSettings> settings) = 0;
  // Every registration of the scope; the game's by default.
  virtual void RegisterScopeServices() { RegisterGameServices(); }

  Services::Service* GetContainer() const { return _container.get(); }
  // The loaded settings; valid from the registrations on.
  const Kivo::Settings::KivoSettings& GetSettings() const { return *_settings; }

 private:
  bool Setup();
  Engine::Task<> StartAsync();

  const Services::ServiceType _scope;
  const std::string _name;
  const std::string _sourceSettings = "KivoSettings";
  std::shared_ptr<const Settings::KivoSettings> _settings;
  std::shared_ptr<Services::Service> _container;
};

}  // namespace Kivo::Bootstrap
