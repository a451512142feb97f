#include "engine/scene/scene_asset.h"

namespace Engine {

LoadedAsset AssetLoader<SceneAsset>::Load(const AssetFile& file) {
  Json root = ParseJson(ReadWholeFile(file.Path));
  if (!root.is_object() || root.value("$type", "") != "Scene") return {};
  if (!root.contains("objects")) root["objects"] = Json::array();
  if (!root["objects"].is_array()) throw JsonError("\"objects\" must be an array");
  return {std::make_shared<SceneAsset>(std::move(root))};
}

}  // namespace Engine
