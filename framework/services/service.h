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
// A removed service stays alive as long as anyone still holds it. The tick and pause
// passes walk the live registry, so a service registered or a scope torn down from
// inside one of them is refused with an error line.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/services/i_saved_list.h"
#include "framework/services/i_service.h"
#include "framework/services/net_kivo.h"
#include "framework/services/service_lookup.h"
#include "framework/services/service_type.h"
#include "framework/services/single_service.h"
#include "framework/services/tickables.h"
#include "framework/settings/kivo_settings.h"

namespace Kivo::Services {

class Service final : public NetKivo, public std::enable_shared_from_this<Service> {
 public:
  explicit Service(std::shared_ptr<const Settings::KivoSettings> settings);
  // Empties the slots of every service still registered; with no other container live,
  // every slot there is.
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

  Engine::Task<void> SetupFromBehaviourAsync(ServiceType type);
  void UpdateFromBehaviour();
  void FixedUpdateFromBehaviour();
  void LateUpdateFromBehaviour();
  void PauseFromBehaviour(bool isPause);
  void DestroyFromBehaviour(ServiceType type);

  std::size_t Count() const { return _services.size(); }

  // One registered service as tools show it.
  struct Listing {
    std::string ClassName;
    ServiceType Type = ServiceType::Unknown;
    bool Ready = false;
  };
  // Every registered service, in registration order.
  std::vector<Listing> List() const;

 private:
  using RemoveAction = void (*)();

  struct Registration {
    std::shared_ptr<IService> Object;
    std::string ClassName;
    std::vector<RemoveAction> Removes;
    // Set by the ready step; the tick lists hold only ready services.
    bool Ready = false;
    ITickable* Tickable = nullptr;
    IFixedTickable* FixedTickable = nullptr;
    ILateTickable* LateTickable = nullptr;
  };

  // Marks a tick or pause pass as running for as long as it lives.
  class PassScope;

  // One call per ready tickable over a list that stays as it is during the pass;
  // allocates nothing: three of these run every frame.
  template <class Tickable, void (Tickable::*Tick)()>
  void TickPass(const std::vector<Tickable*>& tickables);
  void RebuildTickLists();
  bool InPass() const { return _runningPasses > 0; }
  void Add(std::shared_ptr<IService> service, RemoveAction remove, ServiceType type);
  void ReportEmpty(ServiceType type, std::string_view interfaceName);
  void ReportRegisteredInPass(ServiceType type, const std::string& className);
  void ReportAlreadyRegistered(ServiceType type, const std::string& holder);
  void Inject(ServiceType type);
  Engine::Task<void> InitAsync(ServiceType type);
  void AddToSavedList(ServiceType type);
  void SetReady(ServiceType type);
  void Destroy(ServiceType type);
  void RemoveFromSavedList(ServiceType type);
  void Remove(ServiceType type);
  std::vector<Registration> GetServicesByType(ServiceType type) const;
  void LogStep(const char* format, ServiceType type, const std::string& className);
  bool IsDebug() const { return _settings && _settings->Debug; }

  const std::shared_ptr<const Settings::KivoSettings> _settings;
  std::vector<Registration> _services;
  std::shared_ptr<ISavedList> _saveLoad;
  // The ready services of each tick kind, in registration order.
  std::vector<ITickable*> _tickables;
  std::vector<IFixedTickable*> _fixedTickables;
  std::vector<ILateTickable*> _lateTickables;
  int _runningPasses = 0;
  // Readiness changed during a pass; the lists are rebuilt when it ends.
  bool _tickListsStale = false;
};

template <class TService>
void Service::RegisterSingle(std::shared_ptr<TService> service, ServiceType type) {
  if (!service) {
    ReportEmpty(type, Engine::TypeName<TService>());
    return;
  }
  if (InPass()) {
    ReportRegisteredInPass(type, Engine::ClassName(*service));
    return;
  }
  if (const auto& holder = SingleService<TService>::Instance) {
    ReportAlreadyRegistered(type, Engine::ClassName(*holder));
    return;
  }
  SingleService<TService>::Fill(service);
  Add(std::shared_ptr<IService>(service), &SingleService<TService>::Remove, type);
}

}  // namespace Kivo::Services
