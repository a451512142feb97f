#pragma once

// A template field read when it is first used, not when its record is loaded:
//
//   struct WindowStaticData final : Engine::DataAsset {
//     Engine::DeferredPrefab<> Template;   // "Template": "Prefabs/UI/Windows/InfoWindow"
//   };
//   if (auto window = record->Template.Load()) Engine::Instantiate(window, &canvas);
//
// A catalogue can list many large templates of which a run uses few. Loading its record
// only checks that the file is there (a missing one fails the record as a template field
// does); a file that cannot be read as a template gets its error line at Load, each time.

#include <string>
#include <utility>

#include "engine/console/console.h"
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

  // The template, read at its first use and shared afterwards; empty, after an error
  // line, when its file cannot be read as one.
  Prefab<T> Load() const {
    if (_path.empty()) return {};
    auto loaded = Resources::TryLoad<ObjectTemplate>(_path);
    if (loaded.Failure) {
      Console::LogError(loaded.Failure->Message());
      return {};
    }
    if (!loaded.Asset) {
      Console::LogError("no " + std::string(TypeName<ObjectTemplate>()) + " at " + QuoteInput(_path));
      return {};
    }
    return Prefab<T>(std::move(loaded.Asset));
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
      throw JsonError("no " + std::string(TypeName<ObjectTemplate>()) + " at " + QuoteInput(path));
    }
    prefab = DeferredPrefab<T>(path);
  }
};

}  // namespace Engine
