#pragma once

// The service container: the registry of services in registration order, their
// lifecycle passes per scope, the tick and pause passes, and tear-down.
//
//   auto container = std::make_shared<Service>(settings);     // becomes Container()
//   container->RegisterSingle<ILoggerService>(logger, ServiceType::Project);
//   co_await container->SetupFromBehaviourAsync(ServiceType::Project);
//   container->UpdateFromBehaviour();                           // every frame
//   container->DestroyFromBehaviour(ServiceType::Project);
//
// A removed service stays alive as long as anyone still holds it.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/bootstrap/kivo_settings.h"
#include "framework/services/i_service.h"
#include "framework/services/net_kivo.h"
#include "framework/services/service_lookup.h"
#include "framework/services/service_type.h"
#include "framework/services/single_service.h"
#include "framework/services/tickables.h"
#include "persistence/save_load/i_save_load_service.h"

namespace Kivo::Services {

class Service final : public NetKivo, public std::enable_shared_from_this<Service> {
 public:
  explicit Service(std::shared_ptr<const Bootstrap::KivoSettings> settings);
  ~Service() override;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // The live container, or nullptr before the project bootstrap made one and after the
  // project scope is gone.
  static Service* Container();

  template <class TService>
  void RegisterSingle(std::shared_ptr<TService> service, ServiceType type);

  template <class TService>
  std::shared_ptr<TService> GetSingle() const {
    return ServiceLookup::Get<TService>();
  }

  Engine::Task<> SetupFromBehaviourAsync(ServiceType type);
  void UpdateFromBehaviour();
  void FixedUpdateFromBehaviour();
  void LateUpdateFromBehaviour();
  void PauseFromBehaviour(bool isPause);
  void DestroyFromBehaviour(ServiceType type);

  std::size_t Count() const { return _services.size(); }

 private:
  using RemoveAction = void (*)();

  struct Registration {
    std::shared_ptr<IService> Object;
    std::string ClassName;
    std::vector<RemoveAction> Removes;
    // Resolved once here, so a tick pass only tests and calls.
    ITickable* Tickable = nullptr;
    IFixedTickable* FixedTickable = nullptr;
    ILateTickable* LateTickable = nullptr;
  };

  // Walks the registry in place and allocates nothing: three of these run every frame.
  template <class Tickable, void (Tickable::*Tick)()>
  void TickPass(Tickable* Registration::*tickable);
  void Add(std::shared_ptr<IService> service, RemoveAction remove, ServiceType type);
  void ReportAlreadyRegistered(ServiceType type, const std::string& holder);
  void Inject(ServiceType type);
  Engine::Task<> InitAsync(ServiceType type);
  void AddToSavedList(ServiceType type);
  void SetReady(ServiceType type);
  void Destroy(ServiceType type);
  void RemoveFromSavedList(ServiceType type);
  void Remove(ServiceType type);
  std::vector<Registration> GetServicesByType(ServiceType type) const;
  void LogStep(const char* format, ServiceType type, const std::string& className);
  bool IsDebug() const { return _settings && _settings->Debug; }

  const std::shared_ptr<const Bootstrap::KivoSettings> _settings;
  std::vector<Registration> _services;
  std::shared_ptr<SaveLoad::ISaveLoadService> _saveLoad;
};

template <class TService>
void Service::RegisterSingle(std::shared_ptr<TService> service, ServiceType type) {
  auto& slot = SingleService<TService>::Instance;
  if (slot) {
    ReportAlreadyRegistered(type, Engine::ClassName(*slot));
    return;
  }
  if (!service) return;
  slot = service;
  Add(std::shared_ptr<IService>(service), &SingleService<TService>::Remove, type);
}

}  // namespace Kivo::Services
