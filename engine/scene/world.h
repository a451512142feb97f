#pragma once

// Owns every scene object and runs the component steps in their fixed order. Objects
// are kept in creation order, which is also the order of every pass.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Engine {

class World {
 public:
  World();
  ~World();
  // The world of the running application; nullptr when there is none, which callers
  // check.
  static World* Current();
  // The current world, or nullptr after an error line saying that `operation` needs one.
  static World* Require(std::string_view operation);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new object, not yet awake; Awaken runs its steps once its tree is complete.
  GameObject& CreateGameObject(std::string name, Scene* scene, std::unique_ptr<Transform> transform = nullptr);
  // Runs Awake (and OnEnable) on the components of `root`'s tree that are active.
  void Awaken(GameObject& root);

  // Deferred: the object goes at the end of the frame (see FlushDestroyed).
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // At once: OnDisable, then OnDestroy, for the whole tree, then the objects are gone.
  void DestroyImmediate(GameObject& object);
  void FlushDestroyed();

  void RunStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void BroadcastApplicationPause(bool isPause);
  void BroadcastApplicationQuit();

  RoutineScheduler& Routines() { return _routines; }

  Scene& GetPersistentScene() { return *_persistentScene; }
  Scene* GetActiveScene() const { return _activeScene; }
  Scene& CreateScene(std::string name);
  void SetActiveScene(Scene& scene) { _activeScene = &scene; }
  // Destroys every object of `scene` at once and forgets the scene.
  void UnloadScene(Scene& scene);
  // Unloads every scene but the persistent one.
  void UnloadLoadedScenes();
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
  void MoveToScene(GameObject& object, Scene& scene);

  std::vector<GameObject*> GetRootObjects(const Scene& scene) const;
  std::size_t ObjectCount() const;

  // True the first time this world meets the template cycle `chain`: one made at run
  // time is tried again by every copy that would make it, and one line is enough.
  bool IsNewTemplateCycle(const std::string& chain) { return _templateCycles.insert(chain).second; }

  // The first live component of type T on an active object, in creation order.
  template <class T>
  T* FindFirstObjectByType(bool includeInactive = false) const {
    for (const auto& object : _objects) {
      if (!object || object->_destroyRequested) continue;
      if (!includeInactive && !object->IsActiveInHierarchy()) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Internal notifications from GameObject and Transform.
  void OnActivityChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnComponentAdded(Component& component);
  void OnEnabledChanged(Component& component);
  void OnParentChanged(GameObject& object);

 private:
  template <class Step>
  void ForEachRunning(const std::vector<Component*>& roster, Step&& step);
  void RunFrameStep(FrameStep frameStep, void (*step)(Component&));
  // Lists an awakening component with the awake ones and, per frame step it has, with
  // those of that step; Forget takes it out of every list.
  void Enlist(Component& component);
  void Forget(Component& component);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void DestroyRoots(const Scene& scene);
  void CollectTree(GameObject& root, std::vector<GameObject*>& out) const;
  void RemoveComponent(Component& component);
  void Compact();

  RoutineScheduler _routines;
  std::vector<std::unique_ptr<GameObject>> _objects;
  // Awake components in the order they woke; null where one has gone until Compact.
  std::vector<Component*> _awake;
  // Per frame step, the awake components whose type has it, in the same order and with
  // the same gaps, so that each pass walks only what it calls.
  std::array<std::vector<Component*>, kFrameStepCount> _byFrameStep;
  std::vector<Ref<Component>> _pendingStart;
  std::vector<Ref<GameObject>> _pendingDestroyObjects;
  std::vector<Ref<Component>> _pendingDestroyComponents;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _persistentScene = nullptr;
  Scene* _activeScene = nullptr;
  int _nextSceneHandle = 1;
  bool _needsCompact = false;
  // Passes under way: the lists they walk keep their gaps until none is.
  int _passDepth = 0;
  std::unordered_set<std::string> _templateCycles;
};

}  // namespace Engine
