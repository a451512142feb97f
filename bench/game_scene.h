#pragma once

// The game as kivo-game starts it headless, for the game's benchmarks: the first scene
// with the project bootstrap over a fresh store, the load and game states, and the game
// scene with the player, the enemy stream and the HUD. The shipped resources are copied
// to a temporary folder first, where the benchmark may change records before the start.
//
//   Bench::GameScene game([](const std::filesystem::path& resources) { ... });
//   game.App().Advance(5.0);

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/temporary_folder.h"
#include "engine/app/application.h"
#include "engine/backends/backends.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "framework/services/service_lookup.h"
#include "game/hud/game_hud.h"
#include "platform/stand_ins/stand_ins.h"

namespace Bench {

class GameScene {
 public:
  using EditResources = std::function<void(const std::filesystem::path& resources)>;

  explicit GameScene(const EditResources& edit = {}) {
    const auto resources = _folder.Path() / "resources";
    std::filesystem::copy(std::filesystem::path(KIVO_SOURCE_DIR) / "resources", resources,
                          std::filesystem::copy_options::recursive);
    if (edit) edit(resources);
    Engine::ApplicationOptions options;
    options.ResourcesRoot = resources;
    options.DataDirectory = _folder.Path() / "data";
    _app = std::make_unique<Engine::Application>(options);
    Engine::Backends::InstallAll(*_app, false);
    Platform::InstallStandIns(*_app, {.AutoCloseAds = true});
    if (!Engine::SceneManager::LoadScene("Boot")) throw std::runtime_error("no Boot scene");
    // The curtain, the scene load and the application services' check take frames.
    for (int frame = 0; Engine::FindFirstObjectByType<App::Scripts::UI::GameHUD>() == nullptr; ++frame) {
      if (frame == 3000) throw std::runtime_error("the game scene did not open");
      _app->RunFrame();
    }
  }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  Engine::Application& App() { return *_app; }

  template <class TService>
  static TService& Get() {
    return *Kivo::Services::ServiceLookup::Get<TService>();
  }

  // The live components of type T in every loaded scene, children included.
  template <class T>
  static std::size_t CountLive() {
    std::size_t count = 0;
    Engine::World& world = *Engine::World::Current();
    for (const auto& scene : world.Scenes()) {
      for (Engine::GameObject* root : world.GetRootObjects(*scene)) count += CountIn<T>(*root);
    }
    return count;
  }

 private:
  template <class T>
  static std::size_t CountIn(const Engine::GameObject& object) {
    if (object.IsBeingDestroyed()) return 0;
    std::size_t count = object.ComponentsOfType<T>().size();
    for (const Engine::GameObject* child : object.ChildObjects()) count += CountIn<T>(*child);
    return count;
  }

  TemporaryFolder _folder;
  std::unique_ptr<Engine::Application> _app;
};

}  // namespace Bench
