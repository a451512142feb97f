#pragma once

// A framework fixture with translation files and a project scope holding the
// preferences and localization services, set up as the project bootstrap does. The
// device language is put back after each test.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "device/localization/localization_service.h"
#include "engine/core/task.h"
#include "engine/os/system_language.h"
#include "engine/serialization/json.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {

class LocalizationFixture : public FrameworkFixture {
 protected:
  LocalizationFixture() : _systemLanguage(Engine::GetSystemLanguage()) {
    WriteResource("Kivo/PreferencesSettings.json", "{}");
  }
  ~LocalizationFixture() override {
    EndServices();
    Engine::SetSystemLanguage(_systemLanguage);
  }

  // resources/Translations/<name>.json with the pairs in this order.
  void WriteTranslation(std::string_view name, std::initializer_list<std::pair<const char*, const char*>> entries) {
    Engine::Json table = {{"Localization", Engine::Json::array()}};
    for (const auto& [key, value] : entries) table["Localization"].push_back({{"Key", key}, {"Value", value}});
    WriteResource("Translations/" + std::string(name) + ".json", table.dump());
  }

  void WriteSettings(std::string_view json) { WriteResource("Kivo/LocalizationSettings.json", json); }

  Services::Localization::ILocalizationService& Start() {
    StartApplication();
    return StartServices();
  }

  // On an application already started.
  Services::Localization::ILocalizationService& StartServices() {
    _container = std::make_shared<Services::Service>(DebugSettings(false));
    auto localization = std::make_shared<Services::Localization::LocalizationService>();
    _container->RegisterSingle<Services::Localization::ILocalizationService>(localization,
                                                                             Services::ServiceType::Project);
    _container->RegisterSingle<Services::Preferences::IPreferencesService>(
        std::make_shared<Services::Preferences::PreferencesService>(), Services::ServiceType::Project);
    auto setup = _container->SetupFromBehaviourAsync(Services::ServiceType::Project);
    EXPECT_TRUE(setup.IsCompleted());
    return *localization;
  }

  // The services and the application end, and start again on the same data directory.
  Services::Localization::ILocalizationService& Restart() {
    EndServices();
    StopApplication();
    return Start();
  }

 private:
  void EndServices() {
    if (_container) _container->DestroyFromBehaviour(Services::ServiceType::Project);
    _container.reset();
  }

  Engine::SystemLanguage _systemLanguage;
  std::shared_ptr<Services::Service> _container;
};

}  // namespace Kivo::Testing
