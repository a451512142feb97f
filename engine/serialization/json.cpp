#include "engine/serialization/json.h"

namespace Engine {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

}  // namespace Engine
