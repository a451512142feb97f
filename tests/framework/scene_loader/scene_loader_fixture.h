/*
 * Prepares a running project scope in which tests can load scenes and watch the curtain. The
 * constructor puts the resource files in place, and StartLoader then starts the application,
 * registers the services, sets the scope up and returns the loader. A test that needs further
 * resources, such as its own curtain prefab, has to write them before it calls StartLoader.
 */
#pragma once

// A project scope with the routine runner, the translations and the scene loader, whose
// curtain is the project's own template, over scenes "Level" and "Other".

#include <memory>
#include <string>

#include "device/localization/localization_service.h"
#include "engine/scene/instantiate.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/scene_loader/loading_curtain.h"
#include "framework/scene_loader/scene_loader_service.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {

class SceneLoaderFixture : public ProjectScopeFixture {
 protected:
  using ISceneLoaderService = Services::SceneLoader::ISceneLoaderService;
  using LoadingCurtain = Services::SceneLoader::LoadingCurtain;

  SceneLoaderFixture() {
    // The project's real settings, prefabs and translations are copied; the scenes below are small
    // ones written for the tests, each with a single root object.
    for (const char* folder : {"Kivo", "Prefabs/Kivo", "Translations"}) CopyProjectResources(folder);
    WriteResource("Scenes/Level.json", R"({"$type": "Scene", "objects": [{"name": "Ground"}]})");
    WriteResource("Scenes/Other.json", R"({"$type": "Scene", "objects": [{"name": "Sky"}]})");
  }

  // `settings` is the SceneLoaderSettings file.
  std::shared_ptr<ISceneLoaderService> StartLoader(
      const std::string& settings = R"({"Debug": true, "LoadingCurtainTemplate": "Prefabs/Kivo/LoadingCurtain"})") {
    // Replaces the copied settings file, and does so before the scope is set up, because the
    // curtain template is named in it.
    WriteResource("Kivo/SceneLoaderSettings.json", settings);
    StartApplication();
    Engine::GameObject* host = Engine::GameObject::Create("ProjectContext");
    // The routine runner works on this object's transform. Without this call a scene change would
    // destroy the object, and the routines along with it.
    Engine::DontDestroyOnLoad(*host);
    Register<Services::CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<Services::CoroutineRunner::CoroutineRunnerService>(host->GetTransform()));
    // The curtain's texts are translated.
    Register<Services::Localization::ILocalizationService>(
        std::make_shared<Services::Localization::LocalizationService>());
    Register<Services::Preferences::IPreferencesService>(std::make_shared<Services::Preferences::PreferencesService>());
    auto loader = Register<ISceneLoaderService>(std::make_shared<Services::SceneLoader::SceneLoaderService>());
    // Set-up comes after the last registration, so the services can find one another when they are
    // injected and initialised.
    SetUpProject();
    // Drops the lines written during start-up, which lets tests compare the captured log with
    // exact lists.
    Captured().Clear();
    return loader;
  }

  // Gives null when the loader's curtain object is of another type, so callers assert on the
  // result first. The pointer is only borrowed from the scene.
  static LoadingCurtain* CurtainOf(const ISceneLoaderService& loader) {
    return dynamic_cast<LoadingCurtain*>(loader.LoadingCurtain().Get());
  }
};

}  // namespace Kivo::Testing
