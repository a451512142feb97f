#pragma once

// Lookup of a service by its interface: one read of the interface's slot. An empty slot
// gives nullptr and the error line
//   "<Scope> service '<Interface>' not registered. <hint>"
// whose scope and hint follow from the interface's markers.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/type_name.h"
#include "framework/services/i_service.h"
#include "framework/services/service_type.h"
#include "framework/services/single_service.h"

namespace Kivo::Services {

class ServiceLookup {
 public:
  template <class TService>
  static std::shared_ptr<TService> Get() {
    if (const auto& instance = SingleService<TService>::Instance) return instance;
    ReportNotRegistered(ScopeOf<TService>(), Engine::TypeName<TService>(), std::is_base_of_v<IKivoService, TService>);
    return nullptr;
  }

  template <class TService>
  static constexpr ServiceType ScopeOf() {
    if constexpr (std::is_base_of_v<ISceneService, TService>) {
      return ServiceType::Scene;
    } else if constexpr (std::is_base_of_v<IProjectService, TService>) {
      return ServiceType::Project;
    } else {
      return ServiceType::Unknown;
    }
  }

  static std::string NotRegisteredMessage(ServiceType scope, std::string_view interfaceName, bool isKivoService);

 private:
  static void ReportNotRegistered(ServiceType scope, std::string_view interfaceName, bool isKivoService);
};

}  // namespace Kivo::Services
