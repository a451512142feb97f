#pragma once

// One parameter of a Firebase Analytics event: a name with a text, a 64-bit integer or
// a double.
//
//   const Platform::Analytics::FirebaseParameter parameters[] = {{"level", std::int64_t{3}}, {"hero", "Varnokel"}};

#include <cstdint>
#include <string>
#include <variant>

namespace Platform::Analytics {

struct FirebaseParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  FirebaseParameter(std::string name, Value value) : Name(std::move(name)), ParameterValue(std::move(value)) {}
  FirebaseParameter(std::string name, const char* text) : Name(std::move(name)), ParameterValue(std::string(text)) {}

  std::string Name;
  Value ParameterValue;

  friend bool operator==(const FirebaseParameter&, const FirebaseParameter&) = default;
};

}  // namespace Platform::Analytics
