#pragma once

// A template field read when it is first used, not when its record is loaded:
//
//   struct WindowStaticData final : Engine::DataAsset {
//     Engine::DeferredPrefab<> Template;   // "Template": "Prefabs/UI/Windows/InfoWindow"
//   };
//   std::string failure;
//   if (auto window = record->Template.Load(failure)) Engine::Instantiate(window, &canvas);
//
// A catalogue can list many large templates of which a run uses few. Loading its record
// only checks that the file is there (a missing one fails the record as a template field
// does); a file that cannot be read as a template fails each Load, with the reason.

#include <string>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/resources/resources.h"
#include "engine/scene/object_template.h"
#include "engine/serialization/json_codec.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

template <class T = GameObject>
class DeferredPrefab {
 public:
  DeferredPrefab() = default;
  explicit DeferredPrefab(std::string path) : _path(std::move(path)) {}

  const std::string& GetPath() const { return _path; }
  explicit operator bool() const { return !_path.empty(); }

  // The template, read at its first use and shared afterwards; empty, with the reason in
  // `failure`, when its file cannot be read as one.
  Prefab<T> Load(std::string& failure) const {
    auto loaded = Resources::TryLoad<ObjectTemplate>(_path);
    if (loaded.Failure) {
      failure = loaded.Failure->Message();
    } else if (!loaded.Asset) {
      failure = NotThere(_path);
    }
    return Prefab<T>(std::move(loaded.Asset));
  }

  static std::string NotThere(const std::string& path) {
    return "no " + std::string(TypeName<ObjectTemplate>()) + " at " + QuoteInput(path);
  }

 private:
  std::string _path;
};

template <class T>
struct JsonCodec<DeferredPrefab<T>> {
  static void Write(const DeferredPrefab<T>& prefab, Json& out) {
    out = prefab ? Json(prefab.GetPath()) : Json(nullptr);
  }
  static void Read(const Json& in, DeferredPrefab<T>& prefab) {
    if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
      prefab = {};
      return;
    }
    if (!in.is_string()) Internal::ThrowJsonType(in, "a resource path");
    const std::string& path = in.get_ref<const std::string&>();
    if (!Resources::Exists<ObjectTemplate>(path)) {
      throw JsonError(DeferredPrefab<T>::NotThere(path));
    }
    prefab = DeferredPrefab<T>(path);
  }
};

}  // namespace Engine
