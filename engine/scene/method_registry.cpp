#include "engine/scene/method_registry.h"

namespace Engine {

namespace {

std::map<std::string, MethodRegistry::Type, std::less<>>& Types() {
  static std::map<std::string, MethodRegistry::Type, std::less<>> types;
  return types;
}

}  // namespace

MethodRegistry::Type& MethodRegistry::Entry(std::string_view typeName, std::function<Component*(GameObject&)> findOn) {
  auto [found, inserted] = Types().try_emplace(std::string(typeName));
  if (inserted) {
    found->second.Name = std::string(typeName);
    found->second.FindOn = std::move(findOn);
  }
  return found->second;
}

const MethodRegistry::Type* MethodRegistry::Find(std::string_view typeName) {
  const auto found = Types().find(typeName);
  return found == Types().end() ? nullptr : &found->second;
}

}  // namespace Engine
