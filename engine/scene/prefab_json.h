/*
 * Stores a template field as its resource path, or null when unset, and reads it back through the
 * asset codec.
 */
#pragma once

// Template fields: the template's resource path, "_bombTemplate": "Prefabs/Bomb".

#include "engine/resources/asset_json.h"
#include "engine/scene/object_template.h"
#include "engine/serialization/json_codec.h"

namespace Engine {

template <class T>
struct JsonCodec<Prefab<T>> {
  static void Write(const Prefab<T>& prefab, Json& out) {
    out = prefab ? Json(prefab.Get()->GetPath()) : Json(nullptr);
  }
  // The root is not checked for a T here; without one, Instantiate later returns nullptr.
  static void Read(const Json& in, Prefab<T>& prefab) {
    std::shared_ptr<ObjectTemplate> loaded;
    JsonCodec<std::shared_ptr<ObjectTemplate>>::Read(in, loaded);
    prefab = Prefab<T>(std::move(loaded));
  }
};

}  // namespace Engine
