/*
 * Holds the process-wide table of component types by name, filled by static initialisers.
 */
#include "engine/scene/component_registry.h"

#include "engine/core/registry.h"

namespace Engine {

namespace {

Registry<ComponentRegistry::Entry>& Entries() {
  // Built on first use, since registrations in other .cpp files may run before this file's own
  // statics exist.
  static Registry<ComponentRegistry::Entry> entries("Component type");
  return entries;
}

}  // namespace

bool ComponentRegistry::Register(Entry entry, std::string_view typeName) {
  const std::string name = entry.Name;
  return Entries().Add(name, typeName, std::move(entry)) != nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) { return Entries().Find(name); }

ENGINE_COMPONENT(Transform)

}  // namespace Engine
