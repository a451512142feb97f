#pragma once

// Starts and ends the project's services. On a scene object of the first scene: when
// created it survives scene changes, loads KivoSettings, creates the container,
// registers the framework services whose flags are set (logger first), lets the game
// register its own, sets the project scope up, then calls PostAwake. It forwards the
// frame's ticks and the application's pause changes to the container, and tears the
// project scope down when destroyed.
//
// Each Register...Service default is one row of the registration table, one file per
// subsystem it wires (<subsystem>_registrations.cpp beside this one), so this class
// knows no concrete service; a game overrides a row to register its own instance. The
// bootstraps sit above every subsystem they wire, and none of those knows of them.

#include <memory>
#include <string>

#include "composition/bootstrap/bootstrap_behaviour_base.h"

namespace Kivo::Bootstrap {

class ProjectBehaviourBase : public BootstrapBehaviourBase {
 public:
  static constexpr Services::ServiceType ServiceType = Services::ServiceType::Project;

 protected:
  ProjectBehaviourBase();

  virtual void RegisterLoggerService();
  virtual void RegisterEngineGamingService();
  virtual void RegisterAnalyticsService();
  virtual void RegisterFirebaseAppService();
  virtual void RegisterFirebaseRemoteConfigService();
  virtual void RegisterAssetProviderService();
  virtual void RegisterAudioService();
  virtual void RegisterCoroutineRunnerService();
  virtual void RegisterCountryCheckerService();
  virtual void RegisterDateTimeService();
  virtual void RegisterEventBusService();
  virtual void RegisterFactoryService();
  virtual void RegisterLocalizationService();
  virtual void RegisterMediationService();
  virtual void RegisterNotificationService();
  virtual void RegisterNumbersService();
  virtual void RegisterPreferencesService();
  virtual void RegisterQualityService();
  virtual void RegisterRandomService();
  virtual void RegisterSaveLoadService();
  virtual void RegisterSceneLoaderService();
  virtual void RegisterSocialService();
  virtual void RegisterStateMachineService();
  virtual void RegisterVibrationService();
  virtual void RegisterWebGLService();

  // Default: "Realize next loading logic in the 'PostAwake' in the inherited from '<object>' class"
  void PostAwake() override;

  // "'<service>' realization missing. Realize the service in the inherited from '<object>' class"
  void RealizationError(const std::string& serviceName);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationPause(bool isPause) override;

 private:
  std::shared_ptr<Services::Service> TakeContainer(std::shared_ptr<const Settings::KivoSettings> settings) final;
  void RegisterScopeServices() final;
  void RegisterKivoServices();

  bool _isPause = false;
};

}  // namespace Kivo::Bootstrap
