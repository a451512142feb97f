#pragma once

// Component operations that templates can call by name. A component lists its public,
// argument-free member functions once, in its own .cpp:
//
//   ENGINE_METHODS(ShopItem, OnBuy, OnClose)
//
// and a template binds an event to one of them (see event_json.h).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/action.h"
#include "engine/core/type_name.h"
#include "engine/resources/data_asset_types.h"
#include "engine/scene/game_object.h"

namespace Engine {

class MethodRegistry {
 public:
  // Makes the action calling one operation on a component of the type.
  using Binder = std::function<Action<>(Component&)>;

  struct Type {
    std::string Name;
    // The first component of this type on an object, or nullptr.
    std::function<Component*(GameObject&)> FindOn;
    std::map<std::string, Binder, std::less<>> Methods;
  };

  template <class T, class Owner>
    requires std::is_base_of_v<Component, T> && std::is_base_of_v<Owner, T>
  static bool Register(std::string_view method, void (Owner::*member)()) {
    Type& type = Entry(TypeName<T>(), [](GameObject& object) -> Component* { return object.GetComponent<T>(); });
    type.Methods[std::string(method)] = [member, name = std::string(method)](Component& component) {
      return Action<>(static_cast<T*>(&component), static_cast<void (T::*)()>(member), name);
    };
    return true;
  }

  static const Type* Find(std::string_view typeName);

 private:
  static Type& Entry(std::string_view typeName, std::function<Component*(GameObject&)> findOn);
};

#define ENGINE_METHOD_ENTRY_(method) \
  ::Engine::MethodRegistry::Register<EngineMethodsOwner_>(#method, &EngineMethodsOwner_::method);

#define ENGINE_METHODS(Type, ...)                                              \
  namespace {                                                                  \
  [[maybe_unused]] const bool ENGINE_CONCAT_(kEngineMethods_, __LINE__) = [] { \
    using EngineMethodsOwner_ = Type;                                          \
    ENGINE_FOR_EACH(ENGINE_METHOD_ENTRY_, __VA_ARGS__)                         \
    return true;                                                               \
  }();                                                                         \
  }

}  // namespace Engine
