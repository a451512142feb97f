/*
 * Holds one table of operation lists by component name, filled by ENGINE_METHODS during static
 * initialization and read through Find.
 */
#include "engine/scene/method_registry.h"

#include "engine/console/console.h"
#include "engine/core/registry.h"

namespace Engine {

namespace {

Registry<MethodRegistry::Type>& Types() {
  // Local to the function so that it exists before the first registration, whichever source file
  // initializes first.
  static Registry<MethodRegistry::Type> types("Operation list of component");
  return types;
}

}  // namespace

void MethodRegistry::AddBinder(Type& type, std::string_view method, Binder binder) {
  // On a repeated name try_emplace keeps the first binder.
  if (!type.Methods.try_emplace(std::string(method), std::move(binder)).second) {
    Console::LogError("Operation '" + std::string(method) + "' of component '" + type.Name + "' is listed twice");
  }
}

bool MethodRegistry::Register(Type type, std::string_view typeName) {
  const std::string name = type.Name;
  return Types().Add(name, typeName, std::move(type)) != nullptr;
}

const MethodRegistry::Type* MethodRegistry::Find(std::string_view typeName) { return Types().Find(typeName); }

}  // namespace Engine
