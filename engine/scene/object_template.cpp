/*
 * Turns a JSON file into an object template, or gives an empty result unless its $type is
 * "GameObject".
 */
#include "engine/scene/object_template.h"

namespace Engine {

LoadedAsset AssetLoader<ObjectTemplate>::Load(const AssetFile& file) {
  Json root = ReadJsonFile(file);
  if (!root.is_object() || root.find("$type") == root.end() || *root.find("$type") != "GameObject") return {};
  return {std::make_shared<ObjectTemplate>(std::move(root))};
}

}  // namespace Engine
