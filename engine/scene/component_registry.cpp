#include "engine/scene/component_registry.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, ComponentRegistry::Entry, std::less<>>& Entries() {
  static std::map<std::string, ComponentRegistry::Entry, std::less<>> entries;
  return entries;
}

}  // namespace

bool ComponentRegistry::Register(Entry entry) {
  std::string name = entry.Name;
  Entries()[std::move(name)] = std::move(entry);
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  const auto found = Entries().find(name);
  return found == Entries().end() ? nullptr : &found->second;
}

ENGINE_COMPONENT(Transform)

}  // namespace Engine
