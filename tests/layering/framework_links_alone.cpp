// A program linked against the framework library alone, with the engine below it. Every
// object of the library is linked in, so the program links only if nothing in framework/
// needs a subsystem built on it (persistence, device, ads and analytics, the bootstraps).
// Running, it sets a project scope of framework services up on a headless application,
// sends a signal through the event bus and tears the scope down.
//
//   framework_links_alone RESOURCES_DIR

#include <cstdio>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/task.h"
#include "framework/event_bus/event_bus_service.h"
#include "framework/logging/logger_service.h"
#include "framework/services/service.h"
#include "framework/state_machine/state_machine_service.h"

namespace {

using namespace Kivo::Services;

struct FrameworkCheck {
  int Value = 0;
};

int Fail(const char* what) {
  std::fprintf(stderr, "framework alone: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: framework_links_alone RESOURCES_DIR");
  Engine::ApplicationOptions options;
  options.ResourcesRoot = argv[1];
  Engine::Application application(options);
  auto container = std::make_shared<Service>(std::make_shared<const Kivo::Settings::KivoSettings>());
  container->RegisterSingle<Logger::ILoggerService>(std::make_shared<Logger::LoggerService>(), ServiceType::Project);
  auto eventBus = std::make_shared<EventBus::EventBusService>();
  container->RegisterSingle<EventBus::IEventBusService>(eventBus, ServiceType::Project);
  auto stateMachine = std::make_shared<StateMachine::StateMachineService>();
  container->RegisterSingle<StateMachine::IStateMachineService>(stateMachine, ServiceType::Project);
  container->SetupFromBehaviourAsync(ServiceType::Project).Detach();
  if (!eventBus->IsReady() || !stateMachine->IsReady()) return Fail("the project scope did not set up");

  int received = 0;
  const Engine::Action<const FrameworkCheck&> handler(
      [&received](const FrameworkCheck& check) { received = check.Value; });
  eventBus->Subscribe(handler);
  eventBus->Invoke(FrameworkCheck{7});
  eventBus->Unsubscribe(handler);
  if (received != 7) return Fail("the event bus did not deliver the signal");

  container->DestroyFromBehaviour(ServiceType::Project);
  if (Service::Container() != nullptr) return Fail("the container outlived its project scope");
  std::puts("framework alone: linked, set up, signalled and torn down");
  return 0;
}
