#include "engine/scene/world.h"

#include <algorithm>

#include "engine/console/console.h"
#include "engine/scene/component_steps.h"

namespace Engine {

namespace {

World* s_current = nullptr;

// Routines run on components only (Component's operations start them), and stop with
// the object that is going.
bool CanRunRoutines(const Object& host) {
  return !static_cast<const Component&>(host).GetGameObject().IsBeingDestroyed();
}

}  // namespace

World::World() : _routines(&CanRunRoutines) {
  _persistentScene = &CreateScene("DontDestroyOnLoad");
  s_current = this;
}

World::~World() {
  // Scene objects go before the persistent ones, which were created first.
  for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) DestroyRoots(**it);
  _routines.Clear();
  if (s_current == this) s_current = nullptr;
}

World* World::Current() { return s_current; }

World* World::Require(std::string_view operation) {
  if (s_current == nullptr)
    Console::LogError(std::string(operation) + " needs a running application: there is no World");
  return s_current;
}

GameObject& World::CreateGameObject(std::string name, Scene* scene, std::unique_ptr<Transform> transform) {
  if (!transform) transform = Component::Make<Transform>();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), *this, std::move(transform)));
  object->_scene = scene ? scene : _activeScene ? _activeScene : _persistentScene;
  object->_building = true;
  object->_storeIndex = _objects.size();
  _objects.push_back(std::move(object));
  return *_objects.back();
}

void World::CollectTree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children()) CollectTree(child->GetGameObject(), out);
}

void World::Awaken(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* object : tree) object->_building = false;
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  for (const auto& ref : refs) {
    GameObject* object = ref.Get();
    if (object == nullptr || !object->IsActiveInHierarchy()) continue;
    // Index loop: an Awake may add components to its own object.
    for (std::size_t i = 0; i < object->_components.size() && ref.Get(); ++i) {
      ActivateComponent(*object->_components[i]);
    }
  }
}

void World::ActivateComponent(Component& component) {
  const Ref<Component> alive(&component);
  if (!component._awake) {
    component._awake = true;
    Enlist(component);
    ComponentSteps::Awake(component);
    if (!alive) return;
  }
  if (component._enabled && !component._enabledActive && component.GetGameObject().IsActiveInHierarchy()) {
    component._enabledActive = true;
    ComponentSteps::OnEnable(component);
    if (alive && !component._started) _pendingStart.push_back(&component);
  }
}

void World::Enlist(Component& component) {
  component._awakeIndex = _awake.size();
  _awake.push_back(&component);
  for (std::size_t step = 0; step < kFrameStepCount; ++step) {
    if (!component.HasFrameStep(static_cast<FrameStep>(step))) continue;
    component._frameStepSlots[step] = _byFrameStep[step].size();
    _byFrameStep[step].push_back(&component);
  }
}

void World::Forget(Component& component) {
  _awake[component._awakeIndex] = nullptr;
  for (std::size_t step = 0; step < kFrameStepCount; ++step) {
    if (component.HasFrameStep(static_cast<FrameStep>(step)))
      _byFrameStep[step][component._frameStepSlots[step]] = nullptr;
  }
  _needsCompact = true;
}

void World::DeactivateComponent(Component& component) {
  if (!component._enabledActive) return;
  component._enabledActive = false;
  ComponentSteps::OnDisable(component);
}

void World::OnActivityChanged(GameObject& object, bool wasActiveInHierarchy) {
  if (object._building || object.IsActiveInHierarchy() == wasActiveInHierarchy) return;
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  for (const auto& ref : refs) {
    GameObject* node = ref.Get();
    if (node == nullptr) continue;
    const bool active = node->IsActiveInHierarchy();
    for (std::size_t i = 0; i < node->_components.size() && ref.Get(); ++i) {
      Component& component = *node->_components[i];
      if (active) {
        ActivateComponent(component);
      } else {
        DeactivateComponent(component);
      }
    }
  }
}

void World::OnComponentAdded(Component& component) {
  GameObject& object = component.GetGameObject();
  if (!object._building && object.IsActiveInHierarchy()) ActivateComponent(component);
}

void World::OnEnabledChanged(Component& component) {
  GameObject& object = component.GetGameObject();
  if (object._building || !component._awake || !object.IsActiveInHierarchy()) return;
  if (component._enabled) {
    ActivateComponent(component);
  } else {
    DeactivateComponent(component);
  }
}

void World::OnParentChanged(GameObject& object) {
  const Transform* parent = object.GetTransform().GetParent();
  if (parent == nullptr) return;
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* node : tree) node->_scene = parent->GetGameObject()._scene;
}

void World::Destroy(GameObject& object) {
  if (object._destroyRequested) return;
  object._destroyRequested = true;
  _pendingDestroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
  if (&component == &component.GetTransform()) return;
  _pendingDestroyComponents.push_back(&component);
}

void World::DestroyImmediate(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* object : tree) object->_destroyRequested = true;
  for (GameObject* object : tree) {
    for (auto& component : object->_components) DeactivateComponent(*component);
  }
  for (GameObject* object : tree) {
    for (auto& component : object->_components) {
      if (component->_awake) ComponentSteps::OnDestroy(*component);
    }
  }
  // The steps above may have added children; they go with the tree.
  tree.clear();
  CollectTree(root, tree);
  Transform& rootTransform = root.GetTransform();
  if (Transform* parent = rootTransform.GetParent()) {
    auto& siblings = parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &rootTransform), siblings.end());
    rootTransform._parent = nullptr;
  }
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (GameObject* object : tree) {
    for (auto& component : object->_components) {
      _routines.Release(*component);
      if (component->_awake) Forget(*component);
    }
    doomed.push_back(std::move(_objects[object->_storeIndex]));
  }
  _needsCompact = true;
  // Children first, so no object outlives its parent's transform.
  while (!doomed.empty()) doomed.pop_back();
}

void World::RemoveComponent(Component& component) {
  GameObject& object = component.GetGameObject();
  DeactivateComponent(component);
  if (component._awake) {
    ComponentSteps::OnDestroy(component);
    Forget(component);
  }
  _routines.Release(component);
  auto& components = object._components;
  const auto found =
      std::find_if(components.begin(), components.end(), [&](const auto& owned) { return owned.get() == &component; });
  if (found != components.end()) components.erase(found);
}

void World::FlushDestroyed() {
  // A destroy step may destroy more; everything requested this frame goes now.
  while (!_pendingDestroyObjects.empty() || !_pendingDestroyComponents.empty()) {
    auto components = std::exchange(_pendingDestroyComponents, {});
    for (const auto& ref : components) {
      if (Component* component = ref.Get()) RemoveComponent(*component);
    }
    auto objects = std::exchange(_pendingDestroyObjects, {});
    for (const auto& ref : objects) {
      if (GameObject* object = ref.Get()) DestroyImmediate(*object);
    }
  }
  Compact();
}

namespace {

// Closes the gaps of `roster` and tells each component its new place in it.
template <class SlotOf>
void CloseGaps(std::vector<Component*>& roster, SlotOf&& slotOf) {
  std::erase(roster, nullptr);
  for (std::size_t i = 0; i < roster.size(); ++i) slotOf(*roster[i]) = i;
}

}  // namespace

void World::Compact() {
  // A pass walks its list by place; a scene unloaded by one of its steps leaves the gaps
  // to the end of the frame.
  if (!_needsCompact || _passDepth > 0) return;
  _needsCompact = false;
  CloseGaps(_awake, [](Component& component) -> std::size_t& { return component._awakeIndex; });
  for (std::size_t step = 0; step < kFrameStepCount; ++step) {
    CloseGaps(_byFrameStep[step],
              [step](Component& component) -> std::size_t& { return component._frameStepSlots[step]; });
  }
  std::erase(_objects, nullptr);
  for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_storeIndex = i;
}

void World::RunStarts() {
  for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* component = _pendingStart[i].Get();
    if (component == nullptr || component->_started || !component->_enabledActive) continue;
    component->_started = true;
    ComponentSteps::Start(*component);
  }
  _pendingStart.clear();
}

template <class Step>
void World::ForEachRunning(const std::vector<Component*>& roster, Step&& step) {
  // Components woken during the pass join at the next one. By place, not by iterator:
  // a step may wake components, and the list grow.
  ++_passDepth;
  const std::size_t count = roster.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = roster[i];
    if (component != nullptr && component->IsActiveAndEnabled()) step(*component);
  }
  --_passDepth;
}

// The update passes skip components whose Start is still to come: one woken (or enabled)
// during a pass starts with the next frame's, or the next physics step's, RunStarts.
void World::RunFrameStep(FrameStep frameStep, void (*step)(Component&)) {
  ForEachRunning(_byFrameStep[static_cast<std::size_t>(frameStep)], [step](Component& component) {
    if (component._started) step(component);
  });
}

void World::FixedUpdate() { RunFrameStep(FrameStep::FixedUpdate, &ComponentSteps::FixedUpdate); }

void World::Update() { RunFrameStep(FrameStep::Update, &ComponentSteps::Update); }

void World::LateUpdate() { RunFrameStep(FrameStep::LateUpdate, &ComponentSteps::LateUpdate); }

void World::BroadcastApplicationPause(bool isPause) {
  ForEachRunning(_awake, [isPause](Component& component) { ComponentSteps::OnApplicationPause(component, isPause); });
}

void World::BroadcastApplicationQuit() {
  ForEachRunning(_awake, [](Component& component) { ComponentSteps::OnApplicationQuit(component); });
}

Scene& World::CreateScene(std::string name) {
  _scenes.push_back(std::make_unique<Scene>(std::move(name), _nextSceneHandle++));
  return *_scenes.back();
}

void World::DestroyRoots(const Scene& scene) {
  const auto roots = GetRootObjects(scene);
  const std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (const auto& ref : refs) {
    if (GameObject* root = ref.Get()) DestroyImmediate(*root);
  }
}

void World::UnloadScene(Scene& scene) {
  DestroyRoots(scene);
  Compact();
  if (&scene == _persistentScene) return;
  if (_activeScene == &scene) _activeScene = nullptr;
  scene.SetLoaded(false);
  std::erase_if(_scenes, [&](const auto& owned) { return owned.get() == &scene; });
}

void World::UnloadLoadedScenes() {
  std::vector<Scene*> loaded;
  for (const auto& scene : _scenes) {
    if (scene.get() != _persistentScene) loaded.push_back(scene.get());
  }
  for (Scene* scene : loaded) UnloadScene(*scene);
}

void World::MoveToScene(GameObject& object, Scene& scene) {
  Transform& root = object.GetTransform().GetRoot();
  std::vector<GameObject*> tree;
  CollectTree(root.GetGameObject(), tree);
  for (GameObject* node : tree) node->_scene = &scene;
}

std::vector<GameObject*> World::GetRootObjects(const Scene& scene) const {
  std::vector<GameObject*> roots;
  for (const auto& object : _objects) {
    if (object && object->_scene == &scene && object->GetTransform().GetParent() == nullptr) {
      roots.push_back(object.get());
    }
  }
  return roots;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(_objects.begin(), _objects.end(), [](const auto& object) { return object != nullptr; }));
}

}  // namespace Engine
