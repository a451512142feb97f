/*
 * Ties the service container to the life of one component. Awake loads the settings, builds the
 * container, fills it and starts an asynchronous set-up that ends in PostAwake; the later
 * callbacks only pass ticks, pauses and the final teardown on. They share one rule: _container is
 * set only when Setup succeeded, so a null container means there is nothing to drive. Which
 * services get registered is decided by the settings flags, and how, by virtual methods that a
 * derived class can override.
 */
#include "framework/bootstrap/project_behaviour_base.h"

#include "engine/core/ref.h"
#include "engine/scene/instantiate.h"
#include "framework/asset_provider/asset_provider_service.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/event_bus/event_bus_service.h"
#include "framework/factory/factory_service.h"
#include "framework/logging/logger_service.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/preferences/preferences_service.h"

namespace Kivo::Bootstrap {

using namespace Services;

void ProjectBehaviourBase::Awake() {
  // Done before Setup, so the object survives scene changes even when the settings cannot be
  // loaded.
  Engine::DontDestroyOnLoad(GetGameObject());
  // A failed Setup leaves _container null, and RegisterService uses it without a check, so no
  // registration may follow.
  if (!Setup()) return;
  RegisterKivoServices();
  // Game services are added after the framework's and before the set-up starts, so both kinds are
  // in the container when StartAsync asks it to set the project scope up.
  RegisterGameServices();
  // Awake does not wait for the set-up, so Update and the other callbacks may run before PostAwake
  // does.
  StartAsync().Detach();
}

// The settings come first because the container is built from them. When the load fails,
// _container stays null and the other callbacks turn into no-ops.
bool ProjectBehaviourBase::Setup() {
  _settings = Extensions::ResourcesExtensions::LoadResources<KivoSettings>(_sourceSettings);
  if (!_settings) return false;
  // The container has to be owned by a shared_ptr: SceneBehaviourBase takes its own share with
  // shared_from_this.
  _container = std::make_shared<Service>(_settings);
  return true;
}

Engine::Task<> ProjectBehaviourBase::StartAsync() {
  // Taken before the first suspension, while the component is still alive. After the wait a plain
  // 'this' could not tell whether the component is gone; the Ref can, and it is tested before any
  // member is used.
  const Engine::Ref<ProjectBehaviourBase> self(this);
  co_await _container->SetupFromBehaviourAsync(ServiceType);
  // The set-up may finish frames later, after this component is gone.
  if (self) PostAwake();
}

void ProjectBehaviourBase::RegisterKivoServices() {
  const KivoSettings& flags = *_settings;
  // One row for each flag. The order of the rows is the order of registration, so the logger is in
  // the container before the others are built. With only Logger and EventBus set, the loop below
  // makes two calls, the logger's first. A new service needs its flag, its virtual method and a
  // row here.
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
    // A call through a pointer to a virtual method still picks the override of the object's real
    // class, although the table names the base class.
    if (enabled) (this->*registration)();
  }
}

// Reports a flag that is set for a service nobody supplies; the service stays unregistered. For
// "Audio" on an object named "Boot" the text begins "'Audio' realization missing" and ends "from
// 'Boot' class". An override that registers a service should not call the base method, or this
// error is reported as well.
void ProjectBehaviourBase::RealizationError(const std::string& serviceName) {
  Error("'" + serviceName + "' realization missing. Realize the service in the inherited from '" + GetName() +
            "' class",
        true);
}

void ProjectBehaviourBase::RegisterLoggerService() {
  // The interface is named on purpose: left out, TService would be deduced as LoggerService and
  // the service registered under its concrete class. The same holds for the registrations below.
  RegisterService<Logger::ILoggerService>(std::make_shared<Logger::LoggerService>());
}

void ProjectBehaviourBase::RegisterAssetProviderService() {
  RegisterService<AssetProvider::IAssetProviderService>(std::make_shared<AssetProvider::AssetProviderService>());
}

void ProjectBehaviourBase::RegisterCoroutineRunnerService() {
  // This component becomes the host of the routines. Awake has already made it outlast scene
  // changes, so routines started through the service do too.
  RegisterService<CoroutineRunner::ICoroutineRunnerService>(
      std::make_shared<CoroutineRunner::CoroutineRunnerService>(*this));
}

void ProjectBehaviourBase::RegisterEventBusService() {
  RegisterService<EventBus::IEventBusService>(std::make_shared<EventBus::EventBusService>());
}

void ProjectBehaviourBase::RegisterFactoryService() {
  RegisterService<Factory::IFactoryService>(std::make_shared<Factory::FactoryService>());
}

void ProjectBehaviourBase::RegisterPreferencesService() {
  RegisterService<Preferences::IPreferencesService>(std::make_shared<Preferences::PreferencesService>());
}

// The services below come with their own modules; until then a flag set for one of
// them reports that it has no realization.
void ProjectBehaviourBase::RegisterEngineGamingService() { RealizationError("EngineGaming"); }
void ProjectBehaviourBase::RegisterAnalyticsService() { RealizationError("Analytics"); }
void ProjectBehaviourBase::RegisterFirebaseAppService() { RealizationError("FirebaseApp"); }
void ProjectBehaviourBase::RegisterFirebaseRemoteConfigService() { RealizationError("FirebaseRemoteConfig"); }
void ProjectBehaviourBase::RegisterAudioService() { RealizationError("Audio"); }
void ProjectBehaviourBase::RegisterCountryCheckerService() { RealizationError("CountryChecker"); }
void ProjectBehaviourBase::RegisterDateTimeService() { RealizationError("DateTime"); }
void ProjectBehaviourBase::RegisterLocalizationService() { RealizationError("Localization"); }
void ProjectBehaviourBase::RegisterMediationService() { RealizationError("Mediation"); }
void ProjectBehaviourBase::RegisterNotificationService() { RealizationError("Notification"); }
void ProjectBehaviourBase::RegisterNumbersService() { RealizationError("Numbers"); }
void ProjectBehaviourBase::RegisterQualityService() { RealizationError("Quality"); }
void ProjectBehaviourBase::RegisterRandomService() { RealizationError("Random"); }
void ProjectBehaviourBase::RegisterSaveLoadService() { RealizationError("SaveLoad"); }
void ProjectBehaviourBase::RegisterSceneLoaderService() { RealizationError("SceneLoader"); }
void ProjectBehaviourBase::RegisterSocialService() { RealizationError("Social"); }
void ProjectBehaviourBase::RegisterStateMachineService() { RealizationError("StateMachine"); }
void ProjectBehaviourBase::RegisterVibrationService() { RealizationError("Vibration"); }
void ProjectBehaviourBase::RegisterWebGLService() { RealizationError("WebGL"); }

// The default only reports that the game has not supplied its next step, so a derived class
// replaces it and does not call it. It is reached from StartAsync, and only while the component
// still exists.
void ProjectBehaviourBase::PostAwake() {
  Error("Realize next loading logic in the 'PostAwake' in the inherited from '" + GetName() + "' class", true);
}

// The container is null when Awake stopped early. Once it exists it gets ticks even while the
// set-up is still under way; the two tick methods below work alike.
void ProjectBehaviourBase::Update() {
  if (_container) _container->UpdateFromBehaviour();
}

void ProjectBehaviourBase::FixedUpdate() {
  if (_container) _container->FixedUpdateFromBehaviour();
}

void ProjectBehaviourBase::LateUpdate() {
  if (_container) _container->LateUpdateFromBehaviour();
}

// Only changes get through. _isPause starts as false, so the calls false, true, true, false
// forward just one true and the last false. A call that comes before the container exists is
// dropped and not remembered.
void ProjectBehaviourBase::OnApplicationPause(bool isPause) {
  if (!_container || isPause == _isPause) return;
  _isPause = isPause;
  _container->PauseFromBehaviour(isPause);
}

void ProjectBehaviourBase::OnDestroy() {
  if (!_container) return;
  _container->DestroyFromBehaviour(ServiceType);
  // _settings needs no check of its own: Setup makes the container only after the settings have
  // loaded.
  Debug("'Project Behaviour' destroyed", _settings->Debug);
}

}  // namespace Kivo::Bootstrap
