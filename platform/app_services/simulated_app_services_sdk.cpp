/*
 * Plays the SDK with fixed answers from its settings: the application object is built once in the
 * constructor and shared, while each dependency check is a separate task that counts frames and
 * then reports the configured status.
 */
#include "platform/app_services/simulated_app_services_sdk.h"

#include "engine/core/main_thread.h"
#include "engine/core/task.h"
#include "platform/install_for_the_run.h"

namespace Platform::AppServices {

namespace {

// Takes its values, not the SDK: the check may outlive the object that started it.
Engine::Task<DependencyStatus> CheckAfterFrames(int frames, DependencyStatus status) {
  // With 3 frames it resumes three times before reporting; a count of 0 would finish without
  // waiting.
  for (int frame = 0; frame < frames; ++frame) co_await Engine::NextFrameAsync();
  co_return status;
}

}  // namespace

std::shared_ptr<SimulatedAppServicesSdk> SimulatedAppServicesSdk::Install(Engine::IModuleHost& host) {
  auto sdk = std::make_shared<SimulatedAppServicesSdk>(AppServicesSdkSettings::Load());
  InstallForTheRun<AppServicesSdk>(host, sdk);
  return sdk;
}

// _settings is declared before _app and so is initialized first; _app must read the member,
// because the parameter has been moved from.
SimulatedAppServicesSdk::SimulatedAppServicesSdk(AppServicesSdkSettings settings)
    : _settings(std::move(settings)),
      _app(std::make_shared<const FirebaseApp>(
          FirebaseApp{FirebaseApp::kDefaultName, _settings.ProjectId, _settings.AppId})) {}

Engine::Task<DependencyStatus> SimulatedAppServicesSdk::CheckAndFixDependenciesAsync() {
  return CheckAfterFrames(_settings.CheckFrames, _settings.Status);
}

}  // namespace Platform::AppServices
