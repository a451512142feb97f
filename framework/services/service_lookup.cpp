/*
 * Builds and writes the error line for a lookup that met an empty slot.
 */
#include "framework/services/service_lookup.h"

#include <fmt/format.h>

#include "framework/services/error_line.h"
#include "framework/settings/kivo_constants.h"

namespace Kivo::Services {

// With scope Scene, interface 'IFoo' and no framework marker, the line reads "Scene service 'IFoo'
// not registered. Register the service 'IFoo'"; a framework service gets the resolve hint instead.
std::string ServiceLookup::NotRegisteredMessage(ServiceType scope, std::string_view interfaceName, bool isKivoService) {
  std::string message = fmt::format("{0} service '{1}' not registered. ", Engine::ToString(scope), interfaceName);
  if (isKivoService) return message + Settings::KivoConstants::ResolveHint;
  return message + "Register the service '" + std::string(interfaceName) + "'";
}

void ServiceLookup::ReportNotRegistered(ServiceType scope, std::string_view interfaceName, bool isKivoService) {
  Logger::WriteErrorLine(NotRegisteredMessage(scope, interfaceName, isKivoService));
}

}  // namespace Kivo::Services
