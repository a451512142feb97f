#pragma once

// Builds object trees from template JSON: every object and component first, then the
// components' fields (so references can name any object of the tree), then the steps
// of the new objects' components.

#include <string>
#include <vector>

#include "engine/serialization/json.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;
class World;

class TemplateBuilder {
 public:
  // `source` names the template or scene in error lines.
  TemplateBuilder(World& world, std::string source);
  ~TemplateBuilder();

  // Builds one template's tree under `parent` (nullptr: a root of `scene`); its
  // references name objects of that tree.
  GameObject& Build(const Json& node, Transform* parent, Scene* scene);
  // Builds a root object of a scene; its references start with a root object's name.
  GameObject& BuildSceneObject(const Json& node, Scene& scene);
  // Reads the fields of everything built, then wakes each built root.
  void Finish();

 private:
  struct PendingFields;

  // `treeRoot` is the root of the template being built (nullptr: this node is one);
  // scene objects resolve their references against the scene's roots instead.
  GameObject& BuildNode(const Json& node, Transform* parent, Scene* scene, int depth, GameObject* treeRoot,
                        bool sceneWide);
  void ApplyTransform(Transform& transform, const Json& node) const;
  void AddComponents(GameObject& object, const Json& components, GameObject* treeRoot, bool sceneWide);
  void ReportError(const std::string& message) const;

  World& _world;
  std::string _source;
  std::vector<GameObject*> _roots;
  std::vector<GameObject*> _sceneRoots;
  std::vector<PendingFields> _pending;
};

}  // namespace Engine
