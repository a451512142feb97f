#pragma once

// Ref fields in templates: {"$ref": "Hand/BombPreview"} (or the bare path) names an
// object of the same tree; for a component type, the first such component on it.

#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/game_object.h"
#include "engine/scene/reference_scope.h"
#include "engine/serialization/json_codec.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

template <class T>
struct JsonCodec<Ref<T>> {
  static void Write(const Ref<T>& ref, Json& out) {
    const T* target = ref.Get();
    out = target ? Json{{"$ref", target->GetName()}} : Json(nullptr);
  }

  static void Read(const Json& in, Ref<T>& ref) {
    if (in.is_null()) {
      ref = {};
      return;
    }
    const Json& path = in.is_object() && in.contains("$ref") ? in["$ref"] : in;
    if (!path.is_string()) Internal::ThrowJsonType(in, "a {\"$ref\": path}");
    const ReferenceScope* scope = ReferenceScope::Current();
    GameObject* object = scope ? scope->Resolve(path.get<std::string>()) : nullptr;
    T* target = object ? Pick(*object) : nullptr;
    if (target == nullptr) {
      throw JsonError("no " + std::string(TypeName<T>()) + " at " + QuoteInput(path.get<std::string>()));
    }
    ref = target;
  }

 private:
  static T* Pick(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &object;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
      return dynamic_cast<T*>(&object.GetTransform());
    } else {
      return object.GetComponent<T>();
    }
  }
};

}  // namespace Engine
