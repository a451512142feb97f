/*
 * Fills in the project's side of the shared start: the object is made to outlive scene changes, a
 * new container is created, and a table of settings flags decides which framework rows run before
 * the game's own registrations. After that, the frame and pause callbacks are passed on to the
 * container. A start that stopped early leaves no container, so each of these callbacks checks for
 * one first.
 */
#include "composition/bootstrap/project_behaviour_base.h"

#include <utility>

#include "engine/scene/instantiate.h"

namespace Kivo::Bootstrap {

ProjectBehaviourBase::ProjectBehaviourBase() : BootstrapBehaviourBase(ServiceType, "Project Behaviour") {}

void ProjectBehaviourBase::Awake() {
  // Done before the base start, so the object outlives scene changes even when that start stops
  // early.
  Engine::DontDestroyOnLoad(GetGameObject());
  BootstrapBehaviourBase::Awake();
}

std::shared_ptr<Services::Service> ProjectBehaviourBase::TakeContainer(
    std::shared_ptr<const Settings::KivoSettings> settings) {
  // Hands the container the same settings object that this bootstrap keeps, not a copy.
  return std::make_shared<Services::Service>(std::move(settings));
}

void ProjectBehaviourBase::RegisterScopeServices() {
  RegisterKivoServices();
  RegisterGameServices();
}

void ProjectBehaviourBase::RegisterKivoServices() {
  const Settings::KivoSettings& flags = GetSettings();
  // Rows run from top to bottom. A call through a pointer to a virtual member still dispatches
  // virtually, so a game's override runs in place of the default row. With only Logger and Audio
  // set, two rows run, in that order.
  const std::pair<bool, void (ProjectBehaviourBase::*)()> table[] = {
      {flags.Logger, &ProjectBehaviourBase::RegisterLoggerService},
      {flags.EngineGaming, &ProjectBehaviourBase::RegisterEngineGamingService},
      {flags.Analytics, &ProjectBehaviourBase::RegisterAnalyticsService},
      {flags.FirebaseApp, &ProjectBehaviourBase::RegisterFirebaseAppService},
      {flags.FirebaseRemoteConfig, &ProjectBehaviourBase::RegisterFirebaseRemoteConfigService},
      {flags.AssetProvider, &ProjectBehaviourBase::RegisterAssetProviderService},
      {flags.Audio, &ProjectBehaviourBase::RegisterAudioService},
      {flags.CoroutineRunner, &ProjectBehaviourBase::RegisterCoroutineRunnerService},
      {flags.CountryChecker, &ProjectBehaviourBase::RegisterCountryCheckerService},
      {flags.DateTime, &ProjectBehaviourBase::RegisterDateTimeService},
      {flags.EventBus, &ProjectBehaviourBase::RegisterEventBusService},
      {flags.Factory, &ProjectBehaviourBase::RegisterFactoryService},
      {flags.Localization, &ProjectBehaviourBase::RegisterLocalizationService},
      {flags.Mediation, &ProjectBehaviourBase::RegisterMediationService},
      {flags.Notification, &ProjectBehaviourBase::RegisterNotificationService},
      {flags.Numbers, &ProjectBehaviourBase::RegisterNumbersService},
      {flags.Preferences, &ProjectBehaviourBase::RegisterPreferencesService},
      {flags.Quality, &ProjectBehaviourBase::RegisterQualityService},
      {flags.Random, &ProjectBehaviourBase::RegisterRandomService},
      {flags.SaveLoad, &ProjectBehaviourBase::RegisterSaveLoadService},
      {flags.SceneLoader, &ProjectBehaviourBase::RegisterSceneLoaderService},
      {flags.Social, &ProjectBehaviourBase::RegisterSocialService},
      {flags.StateMachine, &ProjectBehaviourBase::RegisterStateMachineService},
      {flags.Vibration, &ProjectBehaviourBase::RegisterVibrationService},
      {flags.WebGL, &ProjectBehaviourBase::RegisterWebGLService},
  };
  for (const auto& [enabled, registration] : table) {
    if (enabled) (this->*registration)();
  }
}

void ProjectBehaviourBase::RealizationError(const std::string& serviceName) {
  Error(
      "'" + serviceName + "' realization missing. Realize the service in the inherited from '" + GetName() + "' class",
      true);
}

void ProjectBehaviourBase::PostAwake() {
  Error("Realize next loading logic in the 'PostAwake' in the inherited from '" + GetName() + "' class", true);
}

void ProjectBehaviourBase::Update() {
  if (auto* container = GetContainer()) container->UpdateFromBehaviour();
}

void ProjectBehaviourBase::FixedUpdate() {
  if (auto* container = GetContainer()) container->FixedUpdateFromBehaviour();
}

void ProjectBehaviourBase::LateUpdate() {
  if (auto* container = GetContainer()) container->LateUpdateFromBehaviour();
}

void ProjectBehaviourBase::OnApplicationPause(bool isPause) {
  auto* container = GetContainer();
  // Repeats are dropped: pause, pause, resume reaches the container as pause, resume. _isPause
  // starts false, so a resume that comes first is dropped too. A change that arrives while there
  // is no container is not recorded.
  if (container == nullptr || isPause == _isPause) return;
  _isPause = isPause;
  container->PauseFromBehaviour(isPause);
}

}  // namespace Kivo::Bootstrap
