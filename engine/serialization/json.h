#pragma once

// The engine's JSON value: nlohmann's, with members kept in insertion order.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Engine {

using Json = nlohmann::ordered_json;

// Text that is not what a reader expects: wrong JSON type, number out of range, syntax.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses JSON text; throws JsonError with the parser's message.
Json ParseJson(std::string_view text);

}  // namespace Engine
