#pragma once

// Starts and ends the services of one scene: registers them into the existing
// container's scene scope, sets that scope up, then calls PostAwake; tears the scope
// down when its scene goes away. Ticks and pauses reach scene services through the
// project bootstrap.

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "framework/bootstrap/kivo_settings.h"
#include "framework/services/mono_kivo.h"
#include "framework/services/service.h"

namespace Kivo::Bootstrap {

class SceneBehaviourBase : public Services::MonoKivo {
 public:
  static constexpr Services::ServiceType ServiceType = Services::ServiceType::Scene;

 protected:
  template <class TService>
  void RegisterService(std::shared_ptr<TService> service) {
    if (_container) _container->RegisterSingle<TService>(std::move(service), ServiceType);
  }

  virtual void RegisterGameServices() {}
  virtual void PostAwake() {}

  const KivoSettings& Settings() const { return *_settings; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool Setup();
  Engine::Task<> StartAsync();

  const std::string _sourceSettings = "KivoSettings";
  std::shared_ptr<const KivoSettings> _settings;
  std::shared_ptr<Services::Service> _container;
};

}  // namespace Kivo::Bootstrap
