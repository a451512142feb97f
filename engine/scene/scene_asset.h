#pragma once

// A scene file under Scenes/: {"$type": "Scene", "objects": [ object, ... ]}, each
// object written as in a template (or as {"$prefab": ...}).

#include "engine/resources/asset_loader.h"
#include "engine/serialization/json.h"

namespace Engine {

class SceneAsset final : public Asset {
 public:
  explicit SceneAsset(Json root) : _root(std::move(root)) {}
  const Json& Objects() const { return _root["objects"]; }

 private:
  Json _root;
};

template <>
struct AssetLoader<SceneAsset> {
  static constexpr std::array<std::string_view, 1> Extensions{".json"};
  static LoadedAsset Load(const AssetFile& file);
};

}  // namespace Engine
