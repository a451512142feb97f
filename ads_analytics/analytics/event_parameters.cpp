/*
 * Reads an event's text into a JSON object, with a parse error turned into an empty result instead
 * of an exception.
 */
#include "ads_analytics/analytics/event_parameters.h"

#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::Analytics {

std::optional<Engine::Json> ReadEventParameters(std::string_view json) {
  if (!Extensions::JsonExtensions::IsValidJson(json)) return std::nullopt;
  try {
    // The text {"Count":} passes the test above but is not JSON, so it is refused here.
    Engine::Json parameters = Engine::ParseJson(json);
    if (parameters.is_object()) return parameters;
  } catch (const Engine::JsonError&) {
  }
  return std::nullopt;
}

}  // namespace Kivo::Services::Analytics
