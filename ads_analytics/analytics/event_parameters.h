#pragma once

// The JSON object a payload event's text holds, read once for every provider. The text
// must pass the JSON helpers' test (it begins with "{", ends with "}" and is longer than
// 2 characters) and then be read as an object; a text that cannot be read reaches no
// provider, since none of them could take it.
//
//   ReadEventParameters(R"({"Count":2})");   // {"Count":2}
//   ReadEventParameters("{}");               // none
//   ReadEventParameters(R"({"Count":)");     // none

#include <optional>
#include <string_view>

#include "engine/serialization/json.h"

namespace Kivo::Services::Analytics {

std::optional<Engine::Json> ReadEventParameters(std::string_view json);

}  // namespace Kivo::Services::Analytics
