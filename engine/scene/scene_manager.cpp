/*
 * Replaces the loaded scene, either at once or through queued operations that Update advances
 * frame by frame. Both paths end in Activate, which unloads the old scenes and builds the new one
 * from its asset. The static calls reach the manager through s_current, set by the constructor.
 */
#include "engine/scene/scene_manager.h"

#include "engine/console/console.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_asset.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

SceneManager* s_current = nullptr;

std::shared_ptr<const SceneAsset> FindScene(std::string_view name) {
  // A slash is refused, so a name cannot reach into subfolders of Scenes/.
  if (name.empty() || name.find('/') != std::string_view::npos) return nullptr;
  return Resources::Load<SceneAsset>("Scenes/" + std::string(name));
}

}  // namespace

SceneManager::SceneManager(World& world) : _world(world) { s_current = this; }

SceneManager::~SceneManager() {
  // A manager constructed later may have taken over, and its registration must survive this one's
  // end.
  if (s_current == this) s_current = nullptr;
}

SceneManager* SceneManager::Require(std::string_view operation) {
  if (s_current == nullptr) {
    Console::LogError(std::string(operation) + " needs a running application: there is no SceneManager");
  }
  return s_current;
}

bool SceneManager::Exists(std::string_view name) { return FindScene(name) != nullptr; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  SceneManager* manager = Require("LoadSceneAsync");
  if (manager == nullptr) return nullptr;
  auto scene = FindScene(name);
  if (!scene) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  operation->_sceneName = std::string(name);
  operation->_scene = std::move(scene);
  operation->_framesToLoad = manager->_loadingFrames;
  if (operation->_framesToLoad == 0) operation->_progress = 0.9f;
  manager->_operations.push_back(operation);
  return operation;
}

bool SceneManager::LoadScene(std::string_view name) {
  SceneManager* manager = Require("LoadScene");
  if (manager == nullptr) return false;
  auto scene = FindScene(name);
  if (!scene) return false;
  // A local operation that never enters _operations, so loads already queued stay queued and can
  // still replace this scene later.
  AsyncOperation operation;
  operation._sceneName = std::string(name);
  operation._scene = std::move(scene);
  manager->Activate(operation);
  return true;
}

Scene* SceneManager::GetActiveScene() {
  const SceneManager* manager = Require("GetActiveScene");
  return manager ? manager->_world.GetActiveScene() : nullptr;
}

void SceneManager::Update() {
  // Loads started during activation (a new scene's Awake) begin next frame.
  auto operations = _operations;
  // Walks the copy because Activate can lead to LoadSceneAsync, whose push_back could invalidate
  // iterators into _operations.
  for (auto& operation : operations) {
    if (operation->_framesLoaded < operation->_framesToLoad) {
      // With 3 frames to load, progress reads 0.3, 0.6, then 0.9.
      ++operation->_framesLoaded;
      // The last loading frame reads exactly 0.9.
      operation->_progress = 0.9f * (static_cast<float>(operation->_framesLoaded) / operation->_framesToLoad);
      // The frame that reaches 0.9 does not activate, so a 3-frame load becomes active in its
      // fourth Update at the earliest. That leaves callers a frame to see 0.9.
      continue;
    }
    if (operation->_allowActivation) Activate(*operation);
  }
  // Operations held back by _allowActivation are not done, so they stay for later frames.
  std::erase_if(_operations, [](const auto& operation) { return operation->_done; });
}

void SceneManager::Activate(AsyncOperation& operation) {
  _world.UnloadLoadedScenes();
  Scene& scene = _world.CreateScene(operation._sceneName);
  // Set before building, so objects created without a parent during the build land in the new
  // scene.
  _world.SetActiveScene(scene);
  TemplateBuilder builder(_world, *operation._scene);
  for (const Json& object : operation._scene->Objects()) builder.BuildSceneObject(object, scene);
  // One builder serves all the scene's objects, and Finish comes after the last of them is built.
  builder.Finish();
  operation._progress = 1.0f;
  operation._done = true;
}

}  // namespace Engine
