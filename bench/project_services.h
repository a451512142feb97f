#pragma once

// An application over the shipped resources with a service container whose project
// services a benchmark registers, then starts and runs until it is done with them.
//
//   Bench::ProjectServices services(folder.Path());
//   services.Register<IPreferencesService>(std::make_shared<PreferencesService>());
//   services.Start();

#include <filesystem>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/task.h"
#include "framework/services/service.h"
#include "framework/settings/kivo_settings.h"

namespace Bench {

class ProjectServices {
 public:
  explicit ProjectServices(const std::filesystem::path& dataDirectory) : _application(Options(dataDirectory)) {}
  ~ProjectServices() { _container->DestroyFromBehaviour(Kivo::Services::ServiceType::Project); }
  ProjectServices(const ProjectServices&) = delete;
  ProjectServices& operator=(const ProjectServices&) = delete;

  template <class TService>
  void Register(std::shared_ptr<TService> service) {
    _container->RegisterSingle<TService>(std::move(service), Kivo::Services::ServiceType::Project);
  }
  void Start() { _container->SetupFromBehaviourAsync(Kivo::Services::ServiceType::Project).Detach(); }

  Engine::Application& Application() { return _application; }

 private:
  static Engine::ApplicationOptions Options(const std::filesystem::path& dataDirectory) {
    Engine::ApplicationOptions options;
    options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
    options.DataDirectory = dataDirectory;
    return options;
  }

  Engine::Application _application;
  const std::shared_ptr<Kivo::Services::Service> _container =
      std::make_shared<Kivo::Services::Service>(std::make_shared<Kivo::Settings::KivoSettings>());
};

}  // namespace Bench
