#pragma once

// Real services in a project scope over a headless application: register them, run the
// set-up, use them; the scope is torn down when the test ends. Restart() ends the run
// and starts a new one on the same data directory, as a player's next start would.
//
//   auto prefs = Register<IPreferencesService>(std::make_shared<PreferencesService>());
//   auto social = Register<ISocialService>(std::make_shared<SocialService>());
//   SetUpProject();

#include <memory>

#include "engine/core/task.h"
#include "framework/services/service.h"
#include "framework/services/service_type.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {

class ProjectScopeFixture : public FrameworkFixture {
 protected:
  ~ProjectScopeFixture() override { EndProject(); }

  // Starts the application and the container on first use.
  template <class I, class T>
  std::shared_ptr<T> Register(std::shared_ptr<T> service) {
    Container().RegisterSingle<I>(service, Services::ServiceType::Project);
    return service;
  }

  void SetUpProject() { Container().SetupFromBehaviourAsync(Services::ServiceType::Project).Detach(); }

  // Destroys and removes the project's services and ends the container.
  void EndProject() {
    if (!_container) return;
    _container->DestroyFromBehaviour(Services::ServiceType::Project);
    _container.reset();
  }

  // Ends the services and the application; the next Register starts both anew.
  void Restart() {
    EndProject();
    StopApplication();
  }

  Services::Service& Container() {
    if (!_container) {
      if (Engine::Application::Current() == nullptr) StartApplication();
      _container = std::make_shared<Services::Service>(DebugSettings(false));
    }
    return *_container;
  }

 private:
  std::shared_ptr<Services::Service> _container;
};

}  // namespace Kivo::Testing
