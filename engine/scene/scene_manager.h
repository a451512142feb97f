#pragma once

// Loading scenes by name from Scenes/<name>.json. A load replaces the loaded scene: its
// objects are destroyed (OnDisable, OnDestroy) before the new scene's objects are
// created; objects in the persistent scene stay.
//
//   auto load = Engine::SceneManager::LoadSceneAsync("Game");   // nullptr: no such scene
//   load->SetAllowSceneActivation(false);
//   ... load->GetProgress() climbs to 0.9 over the next frames and waits there ...
//   load->SetAllowSceneActivation(true);                      // active at the frame's end

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
class SceneAsset;
class World;

class AsyncOperation {
 public:
  // 0 to 0.9 while loading, 0.9 while activation is held back, 1 once active.
  float GetProgress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool GetAllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

 private:
  friend class SceneManager;
  std::string _sceneName;
  std::shared_ptr<const SceneAsset> _scene;
  int _framesLoaded = 0;
  int _framesToLoad = 0;
  float _progress = 0;
  bool _allowActivation = true;
  bool _done = false;
};

class SceneManager {
 public:
  // Frames a load spends before its scene is ready to activate, unless told otherwise.
  static constexpr int kLoadingFrames = 3;

  explicit SceneManager(World& world);
  ~SceneManager();

  // The operation of a new load, or nullptr when no scene has that name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Loads and activates at once.
  static bool LoadScene(std::string_view name);
  static Scene* GetActiveScene();
  static bool Exists(std::string_view name);

  // How many frames the loads started from now on spend loading; with 0 a load is ready
  // to activate (progress 0.9) from the start.
  void SetLoadingFrames(int frames) { _loadingFrames = frames < 0 ? 0 : frames; }
  int GetLoadingFrames() const { return _loadingFrames; }

  // Advances the loads; called by the loop at the end of every frame.
  void Update();
  bool HasLoadsInProgress() const { return !_operations.empty(); }

 private:
  // The manager of the running application, or nullptr after an error line saying that
  // `operation` needs one.
  static SceneManager* Require(std::string_view operation);
  void Activate(AsyncOperation& operation);

  World& _world;
  std::vector<std::shared_ptr<AsyncOperation>> _operations;
  int _loadingFrames = kLoadingFrames;
};

}  // namespace Engine
