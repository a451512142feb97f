/*
 * Holds the registered services in one vector and takes them scope by scope through inject, init,
 * saved list and ready, and later through destroy, unlisting and removal. Each of these steps
 * works on a fresh copy of the scope's entries, chosen by the interfaces the object implements and
 * not by the type given at registration. Ready services also feed three lists of raw pointers that
 * the tick passes walk. A count of running passes protects those lists: while it is above zero,
 * registration and tear-down are refused and a rebuild is put off.
 */
#include "engine/core/task.h"
#include "framework/services/service.h"

#include <algorithm>

namespace Kivo::Services {

namespace {

// Not owning. The container built last takes this over, so an older one must check that it is
// still the current one before clearing it.
Service* s_container = nullptr;

// A service that implements both scope interfaces belongs to both scopes; Unknown matches nothing.
bool InScope(const std::shared_ptr<IService>& service, ServiceType type) {
  switch (type) {
    case ServiceType::Project:
      return dynamic_cast<IProjectService*>(service.get()) != nullptr;
    case ServiceType::Scene:
      return dynamic_cast<ISceneService*>(service.get()) != nullptr;
    case ServiceType::Unknown:
      break;
  }
  return false;
}

// Compares ownership instead of addresses, so pointers to different base types of one object
// match. Two null pointers do not count as the same object.
template <class A, class B>
bool SameObject(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
  return a && b && !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

// Counts instead of setting a flag, because passes can nest. If a Tick calls PauseFromBehaviour,
// the count goes 1, 2, 1, and a postponed rebuild runs only when the outer pass brings it to 0.
// The destructor also lowers the count when a service throws.
class Service::PassScope {
 public:
  explicit PassScope(Service& container) : _container(container) { ++_container._runningPasses; }
  ~PassScope() {
    if (--_container._runningPasses == 0 && _container._tickListsStale) _container.RebuildTickLists();
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  Service& _container;
};

Service::Service(std::shared_ptr<const Settings::KivoSettings> settings) : _settings(std::move(settings)) {
  s_container = this;
}

Service::~Service() {
  for (const auto& entry : _services) {
    for (RemoveAction remove : entry.Removes) remove();
  }
  if (s_container == this) s_container = nullptr;
  // Skipped while another container is current, since clearing every slot would also empty the
  // ones that container filled.
  if (s_container == nullptr) ServiceSlots::ClearAll();
}

Service* Service::Container() { return s_container; }

void Service::ReportEmpty(ServiceType type, std::string_view interfaceName) {
  Error(fmt::format("{0} service '{1}' is empty and cannot be registered", Engine::ToString(type), interfaceName),
        true);
}

void Service::ReportRegisteredInPass(ServiceType type, const std::string& className) {
  Error(fmt::format("{0} service '{1}' cannot be registered during a tick or pause pass", Engine::ToString(type),
                    className),
        true);
}

void Service::ReportAlreadyRegistered(ServiceType type, const std::string& holder) {
  Error(fmt::format("{0} service '{1}' is already registered", Engine::ToString(type), holder), true);
}

// Runs after RegisterSingle has filled the interface's slot; `remove` is the function that empties
// that slot again.
void Service::Add(std::shared_ptr<IService> service, RemoveAction remove, ServiceType type) {
  IService* identity = service.get();
  auto existing = std::find_if(_services.begin(), _services.end(),
                               [&](const Registration& entry) { return entry.Object.get() == identity; });
  // A second entry for the same object would make every lifecycle step call it twice.
  if (existing != _services.end()) {
    // The same object under a second interface: one entry that clears both slots.
    existing->Removes.push_back(remove);
  } else {
    Registration entry;
    entry.ClassName = Engine::ClassName(*identity);
    // The tick interfaces are optional, so a null pointer here just means that the service does
    // not take part in that pass.
    entry.Tickable = dynamic_cast<ITickable*>(identity);
    entry.FixedTickable = dynamic_cast<IFixedTickable*>(identity);
    entry.LateTickable = dynamic_cast<ILateTickable*>(identity);
    entry.Removes.push_back(remove);
    entry.Object = service;
    _services.push_back(std::move(entry));
  }
  Debug(fmt::format("{0} service '{1}' registered. Count services: {2}", Engine::ToString(type),
                    Engine::ClassName(*identity), _services.size()),
        IsDebug());
  // The entry above got a copy of `service`, so it is still valid here. A saved list registered
  // later replaces the earlier one.
  if (auto saveLoad = std::dynamic_pointer_cast<ISavedList>(service)) _saveLoad = std::move(saveLoad);
}

std::vector<Service::Listing> Service::List() const {
  std::vector<Listing> listed;
  listed.reserve(_services.size());
  for (const auto& entry : _services) {
    const ServiceType type = InScope(entry.Object, ServiceType::Project) ? ServiceType::Project
                             : InScope(entry.Object, ServiceType::Scene) ? ServiceType::Scene
                                                                         : ServiceType::Unknown;
    listed.push_back({entry.ClassName, type, entry.Object->IsReady()});
  }
  return listed;
}

// Returns copies, so a step may call a service that registers another one without upsetting the
// loop, and the objects stay alive until the step ends.
std::vector<Service::Registration> Service::GetServicesByType(ServiceType type) const {
  std::vector<Registration> selected;
  std::copy_if(_services.begin(), _services.end(), std::back_inserter(selected),
               [type](const Registration& entry) { return InScope(entry.Object, type); });
  return selected;
}

// The format arrives as a plain pointer, which fmt cannot check at compile time, hence
// fmt::runtime. Placeholder {0} is the scope and {1} the class name.
void Service::LogStep(const char* format, ServiceType type, const std::string& className) {
  Debug(fmt::format(fmt::runtime(format), Engine::ToString(type), className), IsDebug());
}

// Every service of the scope is injected before the first is initialised, and none is ready, and
// so none ticks, until all have finished initialising. The container must be owned by a
// shared_ptr, or shared_from_this throws.
Engine::Task<> Service::SetupFromBehaviourAsync(ServiceType type) {
  // The container must outlive a set-up that waits for a late initialisation.
  const auto self = shared_from_this();
  Inject(type);
  co_await InitAsync(type);
  AddToSavedList(type);
  SetReady(type);
}

void Service::Inject(ServiceType type) {
  for (const auto& entry : GetServicesByType(type)) {
    entry.Object->Inject();
    LogStep("{0} service '{1}' injected", type, entry.ClassName);
  }
}

Engine::Task<> Service::InitAsync(ServiceType type) {
  for (const auto& entry : GetServicesByType(type)) {
    // Awaited one after another in registration order, so a slow service holds back those behind
    // it and the ready step of the whole scope.
    co_await entry.Object->InitAsync();
    LogStep("{0} service '{1}' initiated", type, entry.ClassName);
  }
}

void Service::AddToSavedList(ServiceType type) {
  if (!_saveLoad) return;
  for (const auto& entry : GetServicesByType(type)) {
    _saveLoad->AddToSavedList(entry.Object);
    LogStep("{0} service '{1}' add to 'Saved List'", type, entry.ClassName);
  }
}

void Service::SetReady(ServiceType type) {
  for (const auto& entry : GetServicesByType(type)) {
    entry.Object->SetReady();
    // `entry` is a copy, so the flag has to be set on the live registration of the same object.
    for (auto& registered : _services) {
      if (registered.Object == entry.Object) registered.Ready = true;
    }
    LogStep("{0} service '{1}' is ready", type, entry.ClassName);
  }
  RebuildTickLists();
}

void Service::RebuildTickLists() {
  // A pass walks its list in place; a set-up that finishes inside one rebuilds after it.
  if (InPass()) {
    _tickListsStale = true;
    return;
  }
  _tickListsStale = false;
  // The raw pointers stay valid because _services owns the objects; whatever erases an entry must
  // rebuild these lists before the next pass.
  _tickables.clear();
  _fixedTickables.clear();
  _lateTickables.clear();
  for (const auto& entry : _services) {
    if (!entry.Ready) continue;
    if (entry.Tickable) _tickables.push_back(entry.Tickable);
    if (entry.FixedTickable) _fixedTickables.push_back(entry.FixedTickable);
    if (entry.LateTickable) _lateTickables.push_back(entry.LateTickable);
  }
}

template <class Tickable, void (Tickable::*Tick)()>
void Service::TickPass(const std::vector<Tickable*>& tickables) {
  const PassScope pass(*this);
  for (Tickable* tickable : tickables) (tickable->*Tick)();
}

void Service::UpdateFromBehaviour() { TickPass<ITickable, &ITickable::Tick>(_tickables); }

void Service::FixedUpdateFromBehaviour() { TickPass<IFixedTickable, &IFixedTickable::FixedTick>(_fixedTickables); }

void Service::LateUpdateFromBehaviour() { TickPass<ILateTickable, &ILateTickable::LateTick>(_lateTickables); }

// Reaches services of all scopes, whether ready or not, unlike the tick passes. The reference into
// _services holds during the call because registration and tear-down are refused inside a pass.
void Service::PauseFromBehaviour(bool isPause) {
  const PassScope pass(*this);
  for (std::size_t i = 0; i < _services.size(); ++i) {
    const auto& entry = _services[i];
    entry.Object->Pause(isPause);
    Debug(fmt::format("Service '{0}' paused '{1}'", entry.ClassName, isPause ? "True" : "False"), IsDebug());
  }
}

// The order matters: Destroy runs while the slots are still filled, so services can look each
// other up, and unlisting comes before Remove, which may drop the saved list itself.
void Service::DestroyFromBehaviour(ServiceType type) {
  if (InPass()) {
    Error(fmt::format("{0} services cannot be removed during a tick or pause pass", Engine::ToString(type)), true);
    return;
  }
  Destroy(type);
  RemoveFromSavedList(type);
  Remove(type);
}

void Service::Destroy(ServiceType type) {
  for (const auto& entry : GetServicesByType(type)) {
    entry.Object->Destroy();
    LogStep("{0} service '{1}' destroyed", type, entry.ClassName);
  }
}

void Service::RemoveFromSavedList(ServiceType type) {
  if (!_saveLoad) return;
  for (const auto& entry : GetServicesByType(type)) {
    _saveLoad->RemoveFromSavedList(entry.Object);
    LogStep("{0} service '{1}' remove from 'Saved List'", type, entry.ClassName);
  }
}

void Service::Remove(ServiceType type) {
  for (const auto& entry : GetServicesByType(type)) {
    for (RemoveAction remove : entry.Removes) {
      remove();
      LogStep("{0} service '{1}' invoke action 'Remove'", type, entry.ClassName);
    }
  }
  // The first loop only emptied slots, so the same entries are selected again. This copy keeps
  // each object and its class name usable after the erase.
  for (const auto& entry : GetServicesByType(type)) {
    std::erase_if(_services, [&](const Registration& registered) { return registered.Object == entry.Object; });
    if (SameObject(_saveLoad, entry.Object)) _saveLoad.reset();
    Debug(fmt::format("{0} service '{1}' remove. Count services: {2}", Engine::ToString(type), entry.ClassName,
                      _services.size()),
          IsDebug());
  }
  RebuildTickLists();
  // Only the end of the project scope retires the container; removing the scene scope leaves it
  // current for the next scene.
  if (type == ServiceType::Project) {
    if (s_container == this) s_container = nullptr;
    Debug("'Service container' removed", IsDebug());
  }
}

}  // namespace Kivo::Services
