#pragma once

// Simple class names for log lines: "LoggerService", not
// "Kivo::Services::Logger::LoggerService".
//
//   TypeName<Kivo::Services::Logger::LoggerService>()  // "LoggerService", at compile time
//   ClassName(*service)                                // the dynamic type's simple name

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

namespace Internal {

// Drops namespaces and template arguments: "a::B<c::D>" -> "B".
constexpr std::string_view SimpleName(std::string_view qualified) {
  if (!qualified.empty() && qualified.back() == '>') {
    int depth = 0;
    for (std::size_t i = qualified.size(); i-- > 0;) {
      if (qualified[i] == '>') ++depth;
      if (qualified[i] == '<' && --depth == 0) {
        qualified = qualified.substr(0, i);
        break;
      }
    }
  }
  const auto colon = qualified.rfind("::");
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

template <class T>
constexpr std::string_view QualifiedTypeName() {
  constexpr std::string_view function = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr auto begin = function.find(marker) + marker.size();
  constexpr auto end = function.find_first_of(";]", begin);
  return function.substr(begin, end - begin);
}

std::string Demangle(const char* mangled);

}  // namespace Internal

template <class T>
constexpr std::string_view TypeName() {
  return Internal::SimpleName(Internal::QualifiedTypeName<T>());
}

// Simple name of a run-time type.
const std::string& ClassName(const std::type_info& type);

template <class T>
const std::string& ClassName(const T& object) {
  return ClassName(typeid(object));
}

}  // namespace Engine
