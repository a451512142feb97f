#include "engine/scene/object_template.h"

namespace Engine {

LoadedAsset AssetLoader<ObjectTemplate>::Load(const AssetFile& file) {
  Json root = ParseJson(ReadWholeFile(file.Path));
  const bool isTemplate = root.is_object() && root.value("$type", "") == "GameObject";
  if (!isTemplate) return {};
  return {std::make_shared<ObjectTemplate>(std::move(root))};
}

}  // namespace Engine
