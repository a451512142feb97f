#pragma once

// An object template: a JSON file describing one object tree,
//
//   {"$type": "GameObject", "name": "Bomb", "tag": "Untagged", "layer": "Default",
//    "active": true,
//    "transform": {"position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1]},
//    "components": [{"$type": "Bomb", "_rotationSpeed": 100,
//                    "_explosionTemplate": "Prefabs/Explosion"}],
//    "children": [...]}
//
// A child may instead be {"$prefab": "Prefabs/Other", ...overrides}. Rotations are Euler
// angles in degrees. A field naming an object of the same tree is {"$ref": "Hand/Preview"}.

#include <memory>
#include <type_traits>

#include "engine/resources/asset_loader.h"
#include "engine/serialization/json.h"

namespace Engine {

class GameObject;

class ObjectTemplate final : public Asset {
 public:
  explicit ObjectTemplate(Json root) : _root(std::move(root)) {}
  const Json& Root() const { return _root; }

 private:
  Json _root;
};

template <>
struct AssetLoader<ObjectTemplate> {
  static constexpr std::array<std::string_view, 1> Extensions{".json"};
  static LoadedAsset Load(const AssetFile& file);
};

// A template whose root carries a T; instantiating it gives that T.
template <class T = GameObject>
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::shared_ptr<const ObjectTemplate> objectTemplate) : _template(std::move(objectTemplate)) {}

  const ObjectTemplate* Get() const { return _template.get(); }
  const std::shared_ptr<const ObjectTemplate>& Shared() const { return _template; }
  explicit operator bool() const { return _template != nullptr; }

 private:
  std::shared_ptr<const ObjectTemplate> _template;
};

}  // namespace Engine
