// The framework's rows of the project bootstrap's registration table: the default body
// of each of its Register...Service operations, one per service. A row whose service is
// not built yet reports that it has no realization.

#include "composition/bootstrap/project_behaviour_base.h"
#include "framework/asset_provider/asset_provider_service.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/event_bus/event_bus_service.h"
#include "framework/factory/factory_service.h"
#include "framework/logging/logger_service.h"
#include "framework/scene_loader/scene_loader_service.h"
#include "framework/state_machine/state_machine_service.h"

namespace Kivo::Bootstrap {

using namespace Services;

void ProjectBehaviourBase::RegisterLoggerService() {
  RegisterService<Logger::ILoggerService>(std::make_shared<Logger::LoggerService>());
}

void ProjectBehaviourBase::RegisterCoroutineRunnerService() {
  RegisterService<CoroutineRunner::ICoroutineRunnerService>(
      std::make_shared<CoroutineRunner::CoroutineRunnerService>(*this));
}

void ProjectBehaviourBase::RegisterEventBusService() {
  RegisterService<EventBus::IEventBusService>(std::make_shared<EventBus::EventBusService>());
}

void ProjectBehaviourBase::RegisterFactoryService() {
  RegisterService<Factory::IFactoryService>(std::make_shared<Factory::FactoryService>());
}

void ProjectBehaviourBase::RegisterAssetProviderService() {
  RegisterService<AssetProvider::IAssetProviderService>(std::make_shared<AssetProvider::AssetProviderService>());
}

void ProjectBehaviourBase::RegisterStateMachineService() {
  RegisterService<StateMachine::IStateMachineService>(std::make_shared<StateMachine::StateMachineService>());
}

void ProjectBehaviourBase::RegisterSceneLoaderService() {
  RegisterService<SceneLoader::ISceneLoaderService>(std::make_shared<SceneLoader::SceneLoaderService>());
}

}  // namespace Kivo::Bootstrap
