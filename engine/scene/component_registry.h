#pragma once

// Component types that templates and scenes can name by their simple class name. Each
// type registers once, in its own .cpp:
//
//   ENGINE_COMPONENT(Bomb)
//
// Its ENGINE_FIELDS are the fields a template may set. A second type of the same simple
// name (another namespace's Bomb) is refused with an error line; the first one stays.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/for_each.h"
#include "engine/core/type_name.h"
#include "engine/resources/asset_json.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab_json.h"
#include "engine/scene/ref_json.h"
#include "engine/serialization/json_codec.h"

namespace Engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string Name;
    std::function<std::unique_ptr<Component>()> Create;
    std::function<void(Component&, const Json&)> ReadFields;
  };

  // False, after an error line, when the name is taken. `typeName` is the qualified
  // name of the registering type, for that line.
  static bool Register(Entry entry, std::string_view typeName);
  static const Entry* Find(std::string_view name);

  template <class T>
  static bool Register() {
    return Register(
        Entry{std::string(TypeName<T>()), []() -> std::unique_ptr<Component> { return Component::Make<T>(); },
              [](Component& component, const Json& fields) {
                if constexpr (Record<T>) FromJsonValue(fields, static_cast<T&>(component));
              }},
        Internal::QualifiedTypeName<T>());
  }
};

#define ENGINE_COMPONENT(Type)                                                                          \
  namespace {                                                                                           \
  [[maybe_unused]] const bool ENGINE_CONCAT_(kEngineComponent_,                                         \
                                             __LINE__) = ::Engine::ComponentRegistry::Register<Type>(); \
  }

}  // namespace Engine
