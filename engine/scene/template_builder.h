#pragma once

// Builds object trees from template JSON: every object and component first, then the
// components' fields (so references can name any object of the tree), then the steps
// of the new objects' components.
//
// One builder is one instantiation or one scene load, and it is bounded: objects nest at
// most kMaxTemplateDepth levels (nested templates included), it makes at most
// kMaxTemplateObjects objects, and a template that includes itself, directly or through
// others, is a cycle. Each is an error line and the rest of that branch is left out.
// Error lines name the template or scene file the offending JSON came from.
//
// A copy placed under a copy of the same template, however far up, is that cycle made at
// run time (a bomb whose explosion holds a bomb, which explodes in turn): it is refused
// the same way, before anything is built, so that no such chain grows without end; its
// line is written once per run.

#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/json.h"

namespace Engine {

class Asset;
class GameObject;
class ObjectTemplate;
class Scene;
class Transform;
class World;

inline constexpr int kMaxTemplateDepth = 64;
inline constexpr int kMaxTemplateObjects = 10000;

class TemplateBuilder {
 public:
  // `source` is the template or scene being built.
  TemplateBuilder(World& world, const Asset& source);
  ~TemplateBuilder();

  // Builds one template's tree under `parent` (nullptr: a root of `scene`); its
  // references name objects of that tree.
  GameObject& Build(const Json& node, Transform* parent, Scene* scene);
  // Builds a root object of a scene; its references start with a root object's name.
  GameObject& BuildSceneObject(const Json& node, Scene& scene);
  // Reads the fields of everything built, then wakes each built root.
  void Finish();
  // True, after the error line, when the source template would be placed inside a copy of
  // itself by being built under `parent`.
  bool IsCycleUnder(const Transform& parent) const;

 private:
  struct PendingFields;
  struct Placement;

  GameObject& BuildNode(const Json& node, const Placement& placement);
  GameObject* BuildNested(const Json& node, const Placement& placement);
  GameObject& BuildObject(const Json& node, const Placement& placement);
  void BuildChildren(const Json& children, GameObject& object, const Placement& placement);
  void ApplyObjectMembers(GameObject& object, const Json& node) const;
  void ApplyTransform(Transform& transform, const Json& node) const;
  void AddComponents(GameObject& object, const Json& components, const Placement& placement);
  // Reads `name` of `node` into `value` if present; a value of the wrong type is reported
  // and leaves `value` as it was.
  template <class T>
  void ReadMember(const Json& node, const char* name, T& value) const;

  std::string ChainText(const Asset& next) const;
  // The asset whose JSON is being read now: the innermost nested template, or the source.
  const Asset& Current() const;
  void ReportError(const std::string& message) const;
  void ReportError(const Asset& origin, const std::string& message) const;
  // Once per build each: the first branch cut off says so, the others follow silently.
  void ReportTooDeep(const std::string& where);
  void ReportOverBudget();

  World& _world;
  const Asset& _source;
  // The templates being expanded, outermost first, and every one this build used, kept
  // alive while their JSON is read.
  std::vector<const Asset*> _chain;
  std::vector<std::shared_ptr<const ObjectTemplate>> _used;
  int _objects = 0;
  bool _depthReported = false;
  bool _budgetReported = false;
  std::vector<GameObject*> _roots;
  std::vector<GameObject*> _sceneRoots;
  std::vector<PendingFields> _pending;
};

}  // namespace Engine
