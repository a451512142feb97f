#include "engine/scene/template_builder.h"

#include "engine/console/console.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_template.h"
#include "engine/scene/reference_scope.h"
#include "engine/scene/world.h"

namespace Engine {

struct TemplateBuilder::PendingFields {
  Ref<Component> Target;
  const ComponentRegistry::Entry* Type;
  const Json* Fields;
  // References are relative to the root of the template the component came from, or
  // for scene objects, start at the scene's roots.
  Ref<GameObject> TreeRoot;
  bool SceneWide = false;
};

namespace {

// Nested templates may not nest themselves without end.
constexpr int kMaxDepth = 64;

class TreeScope final : public ReferenceScope {
 public:
  explicit TreeScope(GameObject* root) : _root(root) {}
  GameObject* Resolve(std::string_view path) const override {
    Transform* found = _root ? _root->GetTransform().Find(path) : nullptr;
    return found ? &found->GetGameObject() : nullptr;
  }

 private:
  GameObject* _root;
};

class SceneScope final : public ReferenceScope {
 public:
  explicit SceneScope(const std::vector<GameObject*>& roots) : _roots(roots) {}
  GameObject* Resolve(std::string_view path) const override {
    const auto slash = path.find('/');
    const auto rootName = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : _roots) {
      if (root->GetName() != rootName) continue;
      if (Transform* found = root->GetTransform().Find(rest)) return &found->GetGameObject();
    }
    return nullptr;
  }

 private:
  const std::vector<GameObject*>& _roots;
};

}  // namespace

void TemplateBuilder::ApplyTransform(Transform& transform, const Json& node) const {
  const auto placement = node.find("transform");
  if (placement == node.end() || !placement->is_object()) return;
  if (placement->contains("position")) {
    Vector3 position{0.0f};
    ReadJson((*placement)["position"], position);
    transform.SetLocalPosition(position);
  }
  if (placement->contains("rotation")) {
    const Json& rotation = (*placement)["rotation"];
    Quaternion value = IdentityRotation();
    if (rotation.is_array() && rotation.size() == 3) {
      Vector3 degrees{0.0f};
      ReadJson(rotation, degrees);
      value = EulerRotation(degrees);
    } else {
      ReadJson(rotation, value);
    }
    transform.SetLocalRotation(value);
  }
  if (placement->contains("scale")) {
    Vector3 scale{1.0f};
    ReadJson((*placement)["scale"], scale);
    transform.SetLocalScale(scale);
  }
  // Transform types of their own (RectTransform) read their fields from the same block.
  const auto* entry = ComponentRegistry::Find(ClassName(transform));
  if (entry == nullptr) return;
  try {
    entry->ReadFields(transform, *placement);
  } catch (const std::exception& error) {
    ReportError(entry->Name + " on '" + transform.GetName() + "': " + error.what());
  }
}

namespace {

std::unique_ptr<Transform> MakeTransform(const Json& node) {
  const auto placement = node.find("transform");
  if (placement == node.end() || !placement->is_object()) return nullptr;
  const std::string type = placement->value("$type", "Transform");
  if (type == "Transform") return nullptr;
  const auto* entry = ComponentRegistry::Find(type);
  if (entry == nullptr) return nullptr;
  auto component = entry->Create();
  auto* transform = dynamic_cast<Transform*>(component.get());
  if (transform == nullptr) return nullptr;
  component.release();
  return std::unique_ptr<Transform>(transform);
}

}  // namespace

TemplateBuilder::TemplateBuilder(World& world, std::string source) : _world(world), _source(std::move(source)) {}

TemplateBuilder::~TemplateBuilder() = default;

void TemplateBuilder::ReportError(const std::string& message) const {
  Console::LogError("Template '" + _source + "': " + message);
}

GameObject& TemplateBuilder::Build(const Json& node, Transform* parent, Scene* scene) {
  GameObject& root = BuildNode(node, parent, scene, 0, nullptr, false);
  _roots.push_back(&root);
  return root;
}

GameObject& TemplateBuilder::BuildSceneObject(const Json& node, Scene& scene) {
  GameObject& root = BuildNode(node, nullptr, &scene, 0, nullptr, true);
  _roots.push_back(&root);
  _sceneRoots.push_back(&root);
  return root;
}

GameObject& TemplateBuilder::BuildNode(const Json& node, Transform* parent, Scene* scene, int depth,
                                       GameObject* treeRoot, bool sceneWide) {
  // A nested template: its own tree, with this node's name, placement and activity.
  if (node.is_object() && node.contains("$prefab") && depth < kMaxDepth) {
    const std::string path = node.value("$prefab", "");
    if (auto nested = Resources::Load<ObjectTemplate>(path)) {
      GameObject& object = BuildNode(nested->Root(), parent, scene, depth + 1, nullptr, false);
      if (node.contains("name")) object.SetName(node.value("name", object.GetName()));
      ApplyTransform(object.GetTransform(), node);
      if (node.contains("active")) object._activeSelf = node.value("active", true);
      return object;
    }
    ReportError("no template at '" + path + "'");
  }
  const bool valid = node.is_object();
  if (!valid) ReportError("an object must be a JSON object");
  GameObject& object =
      _world.CreateGameObject(valid ? node.value("name", "GameObject") : "GameObject", scene, valid ? MakeTransform(node) : nullptr);
  if (parent) object.GetTransform().SetParent(parent, false);
  if (!valid) return object;
  object.SetTag(node.value("tag", object.GetTag()));
  object.SetLayer(node.value("layer", object.GetLayer()));
  object._activeSelf = node.value("active", true);
  ApplyTransform(object.GetTransform(), node);
  GameObject* root = treeRoot ? treeRoot : &object;
  if (const auto components = node.find("components"); components != node.end()) {
    AddComponents(object, *components, root, sceneWide);
  }
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) BuildNode(child, &object.GetTransform(), scene, depth + 1, root, sceneWide);
  }
  return object;
}

void TemplateBuilder::AddComponents(GameObject& object, const Json& components, GameObject* treeRoot,
                                    bool sceneWide) {
  if (!components.is_array()) {
    ReportError("\"components\" of '" + object.GetName() + "' must be an array");
    return;
  }
  for (const Json& description : components) {
    const std::string type = description.is_object() ? description.value("$type", "") : "";
    const auto* entry = ComponentRegistry::Find(type);
    if (entry == nullptr) {
      ReportError("unknown component type '" + type + "' on '" + object.GetName() + "'");
      continue;
    }
    Component* component = object.AddComponent(entry->Create());
    component->_enabled = description.value("enabled", true);
    _pending.push_back({component, entry, &description, treeRoot, sceneWide});
  }
}

void TemplateBuilder::Finish() {
  for (const auto& pending : _pending) {
    Component* component = pending.Target.Get();
    if (component == nullptr) continue;
    try {
      if (pending.SceneWide) {
        SceneScope scope(_sceneRoots);
        pending.Type->ReadFields(*component, *pending.Fields);
      } else {
        TreeScope scope(pending.TreeRoot.Get());
        pending.Type->ReadFields(*component, *pending.Fields);
      }
    } catch (const std::exception& error) {
      ReportError(pending.Type->Name + " on '" + component->GetName() + "': " + error.what());
    }
  }
  _pending.clear();
  const std::vector<Ref<GameObject>> roots(_roots.begin(), _roots.end());
  _roots.clear();
  _sceneRoots.clear();
  for (const auto& root : roots) {
    if (GameObject* object = root.Get()) _world.Awaken(*object);
  }
}

}  // namespace Engine
