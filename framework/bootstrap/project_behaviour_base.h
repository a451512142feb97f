#pragma once

// Starts and ends the project's services. On a scene object of the first scene: when
// created it survives scene changes, loads KivoSettings, creates the container,
// registers the framework services whose flags are set (logger first), lets the game
// register its own, sets the project scope up, then calls PostAwake. It forwards the
// frame's ticks and the application's pause changes to the container, and tears the
// project scope down when destroyed.

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "framework/bootstrap/kivo_settings.h"
#include "framework/services/mono_kivo.h"
#include "framework/services/service.h"

namespace Kivo::Bootstrap {

class ProjectBehaviourBase : public Services::MonoKivo {
 public:
  static constexpr Services::ServiceType ServiceType = Services::ServiceType::Project;

 protected:
  template <class TService>
  void RegisterService(std::shared_ptr<TService> service) {
    _container->RegisterSingle<TService>(std::move(service), ServiceType);
  }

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

  virtual void RegisterGameServices() {}
  // Called once, after every project service is ready.
  virtual void PostAwake();

  // "'<service>' realization missing. Realize the service in the inherited from '<object>' class"
  void RealizationError(const std::string& serviceName);

  const KivoSettings& Settings() const { return *_settings; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationPause(bool isPause) override;
  void OnDestroy() override;

 private:
  bool Setup();
  void RegisterKivoServices();
  Engine::Task<> StartAsync();

  const std::string _sourceSettings = "KivoSettings";
  std::shared_ptr<const KivoSettings> _settings;
  std::shared_ptr<Services::Service> _container;
  bool _isPause = false;
};

}  // namespace Kivo::Bootstrap
