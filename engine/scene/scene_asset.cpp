/*
 * Loads a JSON file as a scene, or gives an empty result unless its $type is "Scene".
 */
#include "engine/scene/scene_asset.h"

namespace Engine {

LoadedAsset AssetLoader<SceneAsset>::Load(const AssetFile& file) {
  Json root = ReadJsonFile(file);
  if (!root.is_object() || root.find("$type") == root.end() || *root.find("$type") != "Scene") return {};
  // Filled in here because the const Objects() cannot add a missing key.
  if (!root.contains("objects")) root["objects"] = Json::array();
  if (!root["objects"].is_array()) throw JsonError("\"objects\" must be an array");
  return {std::make_shared<SceneAsset>(std::move(root))};
}

}  // namespace Engine
