#include "engine/scene/template_builder.h"

#include <utility>

#include "engine/console/console.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_template.h"
#include "engine/scene/reference_scope.h"
#include "engine/scene/scene_asset.h"
#include "engine/scene/world.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

struct TemplateBuilder::PendingFields {
  Ref<Component> Target;
  const ComponentRegistry::Entry* Type;
  const Json* Fields;
  // The template or scene the component's JSON came from.
  const Asset* Origin;
  // References are relative to the root of the template the component came from, or
  // for scene objects, start at the scene's roots.
  Ref<GameObject> TreeRoot;
  bool SceneWide = false;
};

// Where a node goes: its parent, its scene, how deep it lies, and the tree its
// references resolve in (TreeRoot nullptr: the node is that tree's root).
struct TemplateBuilder::Placement {
  Transform* Parent = nullptr;
  Scene* Target = nullptr;
  int Depth = 0;
  GameObject* TreeRoot = nullptr;
  bool SceneWide = false;
};

namespace {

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

// The member `name` of an object node when it is a string, else nullptr.
const std::string* TextMember(const Json& node, const char* name) {
  const auto member = node.find(name);
  return member != node.end() && member->is_string() ? &member->get_ref<const std::string&>() : nullptr;
}

std::unique_ptr<Transform> MakeTransform(const Json& node) {
  const auto placement = node.find("transform");
  if (placement == node.end() || !placement->is_object()) return nullptr;
  const std::string* type = TextMember(*placement, "$type");
  if (type == nullptr || *type == "Transform") return nullptr;
  const auto* entry = ComponentRegistry::Find(*type);
  if (entry == nullptr) return nullptr;
  auto component = entry->Create();
  auto* transform = dynamic_cast<Transform*>(component.get());
  if (transform == nullptr) return nullptr;
  component.release();
  return std::unique_ptr<Transform>(transform);
}

}  // namespace

TemplateBuilder::TemplateBuilder(World& world, const Asset& source) : _world(world), _source(source) {
  if (dynamic_cast<const ObjectTemplate*>(&source)) _chain.push_back(&source);
}

TemplateBuilder::~TemplateBuilder() = default;

const Asset& TemplateBuilder::Current() const { return _chain.empty() ? _source : *_chain.back(); }

void TemplateBuilder::ReportError(const std::string& message) const { ReportError(Current(), message); }

void TemplateBuilder::ReportError(const Asset& origin, const std::string& message) const {
  const char* kind = dynamic_cast<const SceneAsset*>(&origin) ? "Scene " : "Template ";
  Console::LogError(kind + QuoteInput(origin.GetPath()) + ": " + message + FileNote(origin.GetFile()));
}

void TemplateBuilder::ReportTooDeep(const std::string& where) {
  if (std::exchange(_depthReported, true)) return;
  ReportError("objects nested deeper than " + std::to_string(kMaxTemplateDepth) + " levels are left out, from " +
              where + " on");
}

void TemplateBuilder::ReportOverBudget() {
  if (std::exchange(_budgetReported, true)) return;
  ReportError("more than " + std::to_string(kMaxTemplateObjects) +
              " objects in one instantiation; the rest is left out");
}

template <class T>
void TemplateBuilder::ReadMember(const Json& node, const char* name, T& value) const {
  const auto member = node.find(name);
  if (member == node.end()) return;
  try {
    T read = value;
    ReadJson(*member, read);
    value = std::move(read);
  } catch (const JsonError& error) {
    ReportError("'" + std::string(name) + "': " + error.what());
  }
}

std::string TemplateBuilder::ChainText(const Asset& next) const {
  std::string text;
  for (const Asset* link : _chain) text += QuoteInput(link->GetPath()) + " -> ";
  return text + QuoteInput(next.GetPath());
}

bool TemplateBuilder::IsCycleUnder(const Transform& parent) const {
  std::vector<const std::string*> enclosing;
  for (const GameObject* node = &parent.GetGameObject(); node != nullptr; node = node->ParentObject()) {
    if (node->_templatePath.empty()) continue;
    enclosing.push_back(&node->_templatePath);
    if (node->_templatePath != _source.GetPath()) continue;
    std::string chain;
    for (auto link = enclosing.rbegin(); link != enclosing.rend(); ++link) chain += QuoteInput(**link) + " -> ";
    chain += QuoteInput(_source.GetPath());
    if (_world.IsNewTemplateCycle(chain)) {
      ReportError(_source, "template cycle " + chain + ": not placed under " + QuoteInput(parent.GetName()) +
                               "; later copies of the cycle are refused without a line");
    }
    return true;
  }
  return false;
}

GameObject& TemplateBuilder::Build(const Json& node, Transform* parent, Scene* scene) {
  GameObject& root = BuildNode(node, {parent, scene, 0, nullptr, false});
  if (dynamic_cast<const ObjectTemplate*>(&_source)) root._templatePath = _source.GetPath();
  _roots.push_back(&root);
  return root;
}

GameObject& TemplateBuilder::BuildSceneObject(const Json& node, Scene& scene) {
  GameObject& root = BuildNode(node, {nullptr, &scene, 0, nullptr, true});
  _roots.push_back(&root);
  _sceneRoots.push_back(&root);
  return root;
}

GameObject& TemplateBuilder::BuildNode(const Json& node, const Placement& placement) {
  if (node.is_object() && node.contains("$prefab")) {
    if (GameObject* nested = BuildNested(node, placement)) return *nested;
  }
  return BuildObject(node, placement);
}

// A nested template: its own tree, with this node's name, placement and activity. When
// it cannot be expanded the node is built as a plain object.
GameObject* TemplateBuilder::BuildNested(const Json& node, const Placement& placement) {
  std::string path;
  ReadMember(node, "$prefab", path);
  auto loaded = Resources::TryLoad<ObjectTemplate>(path);
  if (!loaded.Asset) {
    ReportError(loaded.Failure ? loaded.Failure->Message() : "no template at " + QuoteInput(path));
    return nullptr;
  }
  const ObjectTemplate& nested = *loaded.Asset;
  for (const Asset* link : _chain) {
    if (link->GetPath() == nested.GetPath()) {
      ReportError("template cycle " + ChainText(nested));
      return nullptr;
    }
  }
  if (placement.Depth >= kMaxTemplateDepth) {
    ReportTooDeep(QuoteInput(nested.GetPath()));
    return nullptr;
  }
  if (_objects >= kMaxTemplateObjects) {
    ReportOverBudget();
    return nullptr;
  }
  _used.push_back(loaded.Asset);
  _chain.push_back(&nested);
  Placement inner = placement;
  inner.Depth = placement.Depth + 1;
  inner.TreeRoot = nullptr;
  inner.SceneWide = false;
  GameObject& object = BuildNode(nested.Root(), inner);
  object._templatePath = nested.GetPath();
  _chain.pop_back();
  std::string name = object.GetName();
  ReadMember(node, "name", name);
  object.SetName(std::move(name));
  ApplyTransform(object.GetTransform(), node);
  ReadMember(node, "active", object._activeSelf);
  return &object;
}

GameObject& TemplateBuilder::BuildObject(const Json& node, const Placement& placement) {
  const bool valid = node.is_object();
  if (!valid) ReportError("an object must be a JSON object, not " + Internal::DescribeJson(node));
  std::string name = "GameObject";
  if (valid) ReadMember(node, "name", name);
  GameObject& object =
      _world.CreateGameObject(std::move(name), placement.Target, valid ? MakeTransform(node) : nullptr);
  ++_objects;
  if (placement.Parent) object.GetTransform().SetParent(placement.Parent, false);
  if (!valid) return object;
  ApplyObjectMembers(object, node);
  ApplyTransform(object.GetTransform(), node);
  Placement own = placement;
  own.TreeRoot = placement.TreeRoot ? placement.TreeRoot : &object;
  if (const auto components = node.find("components"); components != node.end()) {
    AddComponents(object, *components, own);
  }
  if (const auto children = node.find("children"); children != node.end()) BuildChildren(*children, object, own);
  return object;
}

void TemplateBuilder::BuildChildren(const Json& children, GameObject& object, const Placement& placement) {
  if (!children.is_array()) {
    ReportError("\"children\" of " + QuoteInput(object.GetName()) + " must be an array");
    return;
  }
  if (children.empty()) return;
  if (placement.Depth >= kMaxTemplateDepth) {
    ReportTooDeep("the children of " + QuoteInput(object.GetName()));
    return;
  }
  Placement child = placement;
  child.Parent = &object.GetTransform();
  child.Depth = placement.Depth + 1;
  for (const Json& node : children) {
    if (_objects >= kMaxTemplateObjects) {
      ReportOverBudget();
      return;
    }
    BuildNode(node, child);
  }
}

void TemplateBuilder::ApplyObjectMembers(GameObject& object, const Json& node) const {
  std::string tag = object.GetTag();
  ReadMember(node, "tag", tag);
  object.SetTag(std::move(tag));
  std::string layer = object.GetLayer();
  ReadMember(node, "layer", layer);
  object.SetLayer(std::move(layer));
  ReadMember(node, "active", object._activeSelf);
}

void TemplateBuilder::ApplyTransform(Transform& transform, const Json& node) const {
  const auto placement = node.find("transform");
  if (placement == node.end()) return;
  if (!placement->is_object()) {
    ReportError("\"transform\" of " + QuoteInput(transform.GetName()) + " must be an object");
    return;
  }
  try {
    if (const auto position = placement->find("position"); position != placement->end()) {
      Vector3 value{0.0f};
      ReadJson(*position, value);
      transform.SetLocalPosition(value);
    }
    if (const auto rotation = placement->find("rotation"); rotation != placement->end()) {
      Quaternion value = IdentityRotation();
      if (rotation->is_array() && rotation->size() == 3) {
        Vector3 degrees{0.0f};
        ReadJson(*rotation, degrees);
        value = EulerRotation(degrees);
      } else {
        ReadJson(*rotation, value);
      }
      transform.SetLocalRotation(value);
    }
    if (const auto scale = placement->find("scale"); scale != placement->end()) {
      Vector3 value{1.0f};
      ReadJson(*scale, value);
      transform.SetLocalScale(value);
    }
    // Transform types of their own (RectTransform) read their fields from the same block.
    if (const auto* entry = ComponentRegistry::Find(ClassName(transform))) entry->ReadFields(transform, *placement);
  } catch (const std::exception& error) {
    ReportError(ClassName(transform) + " on " + QuoteInput(transform.GetName()) + ": " + error.what());
  }
}

void TemplateBuilder::AddComponents(GameObject& object, const Json& components, const Placement& placement) {
  if (!components.is_array()) {
    ReportError("\"components\" of " + QuoteInput(object.GetName()) + " must be an array");
    return;
  }
  for (const Json& description : components) {
    const std::string* type = description.is_object() ? TextMember(description, "$type") : nullptr;
    const auto* entry = type ? ComponentRegistry::Find(*type) : nullptr;
    if (entry == nullptr) {
      ReportError("unknown component type " + QuoteInput(type ? *type : "") + " on " + QuoteInput(object.GetName()));
      continue;
    }
    Component* component = object.AddComponent(entry->Create());
    ReadMember(description, "enabled", component->_enabled);
    _pending.push_back({component, entry, &description, &Current(), placement.TreeRoot, placement.SceneWide});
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
      ReportError(*pending.Origin,
                  pending.Type->Name + " on " + QuoteInput(component->GetName()) + ": " + error.what());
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
