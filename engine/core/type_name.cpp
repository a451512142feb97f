#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace Internal {

std::string Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace Internal

const std::string& ClassName(const std::type_info& type) {
  // Log lines ask for the same few names over and over; demangle each once.
  static std::unordered_map<std::type_index, std::string> names;
  auto [it, inserted] = names.try_emplace(type);
  if (inserted) it->second = std::string(Internal::SimpleName(Internal::Demangle(type.name())));
  return it->second;
}

}  // namespace Engine
