#pragma once

// Component operations that templates can call by name. A component lists its public,
// argument-free member functions once, in its own .cpp:
//
//   ENGINE_METHODS(ShopItem, OnBuy, OnClose)
//
// and a template binds an event to one of them (see event_json.h). The list is one
// entry under the component's simple class name: a second list for that name (another
// namespace's ShopItem, or the same type listed twice) is refused with an error line,
// and so is an operation named twice in one list.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/action.h"
#include "engine/core/for_each.h"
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

  // An empty list of T's operations, to fill with AddMethod and hand to Register.
  template <class T>
  requires std::is_base_of_v<Component, T>
  static Type ListOf() {
    return Type{
        std::string(TypeName<T>()), [](GameObject& object) -> Component* { return object.GetComponent<T>(); }, {}};
  }

  template <class T, class Owner>
  requires std::is_base_of_v<Component, T> && std::is_base_of_v<Owner, T>
  static void AddMethod(Type& type, std::string_view method, void (Owner::*member)()) {
    AddBinder(type, method, [member, name = std::string(method)](Component& component) {
      return Action<>(static_cast<T*>(&component), static_cast<void (T::*)()>(member), name);
    });
  }

  // False, after an error line, when the name is taken; `typeName` is the qualified
  // name of the listing type, for that line.
  static bool Register(Type type, std::string_view typeName);
  static const Type* Find(std::string_view typeName);

 private:
  static void AddBinder(Type& type, std::string_view method, Binder binder);
};

#define ENGINE_METHOD_ENTRY_(method) \
  ::Engine::MethodRegistry::AddMethod<EngineMethodsOwner_>(engineMethods_, #method, &EngineMethodsOwner_::method);

#define ENGINE_METHODS(Type, ...)                                                                            \
  namespace {                                                                                                \
  [[maybe_unused]] const bool ENGINE_CONCAT_(kEngineMethods_, __LINE__) = [] {                               \
    using EngineMethodsOwner_ = Type;                                                                        \
    auto engineMethods_ = ::Engine::MethodRegistry::ListOf<EngineMethodsOwner_>();                           \
    ENGINE_FOR_EACH(ENGINE_METHOD_ENTRY_, __VA_ARGS__)                                                       \
    return ::Engine::MethodRegistry::Register(std::move(engineMethods_),                                     \
                                              ::Engine::Internal::QualifiedTypeName<EngineMethodsOwner_>()); \
  }();                                                                                                       \
  }

}  // namespace Engine
