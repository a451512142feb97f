#pragma once

// The game's UI over a headless application with the UI's event system: the factory,
// the translations, the static data and the UI service in a project scope over the
// project's own resources, a scene "Level" set up for windows, and taps on the screen.
//
//   auto* window = ui->CreateWindow(Data::WindowId::Info);
//   Tap("InfoWindow/Panel/Ok");

#include <memory>
#include <string>
#include <string_view>

#include "device/localization/localization_service.h"
#include "engine/backends/backends.h"
#include "engine/input/input.h"
#include "engine/os/system_language.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "framework/factory/factory_service.h"
#include "game/static_data/static_data_service.h"
#include "game/ui/ui_service.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"

namespace App::Testing {

class UIFixture : public Kivo::Testing::ProjectScopeFixture {
 protected:
  using IUIService = Scripts::Services::UI::IUIService;

  UIFixture() : _systemLanguage(Engine::GetSystemLanguage()) {
    Engine::SetSystemLanguage(Engine::SystemLanguage::English);
    for (const char* folder : {"Kivo", "Services", "Prefabs", "Sprites", "Sounds", "Translations"}) {
      CopyProjectResources(folder);
    }
    WriteResource("Scenes/Level.json", R"({"$type": "Scene", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"$type": "Camera"}]}]})");
  }
  ~UIFixture() override {
    Engine::Input::Reset();
    Engine::SetSystemLanguage(_systemLanguage);
  }

  // `uiSettings` replaces the shipped UISettings when given.
  std::shared_ptr<IUIService> StartUI(const std::string& uiSettings = {}) {
    if (!uiSettings.empty()) WriteResource("Services/UISettings.json", uiSettings);
    Engine::Input::Reset();
    StartApplication();
    Engine::Backends::InstallAll(App(), false);
    Engine::SceneManager::LoadScene("Level");
    Register<Kivo::Services::Factory::IFactoryService>(std::make_shared<Kivo::Services::Factory::FactoryService>());
    Register<Kivo::Services::Localization::ILocalizationService>(
        std::make_shared<Kivo::Services::Localization::LocalizationService>());
    Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    Register<Scripts::Services::StaticData::IStaticDataService>(
        std::make_shared<Scripts::Services::StaticData::StaticDataService>());
    auto ui = Register<IUIService>(std::make_shared<Scripts::Services::UI::UIService>());
    RegisterServices();
    SetUpProject();
    ui->UISceneSetup();
    App().RunFrame();
    Captured().Clear();
    return ui;
  }

  // Where a test registers the further services its windows use, before the set-up.
  virtual void RegisterServices() {}

  // The object at `path` from a root of the loaded scenes ("UICanvas/InfoWindow/Panel").
  Engine::GameObject* Find(std::string_view path) {
    auto& world = App().GetWorld();
    const auto slash = path.find('/');
    const auto rootName = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& scene : world.Scenes()) {
      for (Engine::GameObject* root : world.GetRootObjects(*scene)) {
        if (root->GetName() != rootName || root->IsBeingDestroyed()) continue;
        if (Engine::Transform* found = root->GetTransform().Find(rest)) return &found->GetGameObject();
      }
    }
    return nullptr;
  }

  // Presses and releases the pointer on the middle of the object at `path`, as a player
  // would: it has to be on the screen and on top to be hit.
  void Tap(std::string_view path) {
    Engine::GameObject* target = Find(path);
    ASSERT_NE(target, nullptr) << path;
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&target->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    const Engine::ScreenRect area = rect->GetScreenRect();
    Engine::Input::SetPointerPosition(area.Min + area.Size * 0.5f);
    Engine::Input::PressPointer();
    App().RunFrame();
    Engine::Input::ReleasePointer();
    App().RunFrame();
  }

 private:
  Engine::SystemLanguage _systemLanguage;
};

}  // namespace App::Testing
