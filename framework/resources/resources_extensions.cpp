/*
 * Builds the error lines for the resource loading templates and writes them through
 * WriteErrorLine, so no service's debug flag holds them back.
 */
#include "framework/resources/resources_extensions.h"

#include "framework/services/error_line.h"
#include "framework/settings/kivo_constants.h"

namespace Kivo::Extensions {

// The prefix brings an opening quote that is closed here: "Resource file 'Assets/Resources/" with
// "Levels/One" gives "Resource file 'Assets/Resources/Levels/One' not found. " and then the hint.
std::string ResourcesExtensions::NotFoundMessage(std::string_view prefix, std::string_view source, bool isSettings) {
  std::string message = std::string(prefix) + std::string(source) + "' not found. ";
  if (isSettings) return message + Settings::KivoConstants::ResolveHint;
  return message + "Create resource file on path 'Assets/Resources/" + std::string(source) + "'";
}

void ResourcesExtensions::ReportUnreadable(const Engine::LoadFailure& failure) {
  Services::Logger::WriteErrorLine(failure.Message());
}

void ResourcesExtensions::ReportMissing(std::string_view prefix, std::string_view source, bool isSettings) {
  Services::Logger::WriteErrorLine(NotFoundMessage(prefix, source, isSettings));
}

}  // namespace Kivo::Extensions
