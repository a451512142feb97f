#include "device/quality/quality_service.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/os/quality_settings.h"
#include "engine/window/sleep_timeout.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::Quality {

namespace {

constexpr const char* kSleepTimeout = "SleepTimeout";
constexpr const char* kTargetFrameRate = "TargetFrameRate";
constexpr const char* kQualityLevel = "QualityLevel";

Engine::Application* App() { return Engine::Application::Current(); }

}  // namespace

QualityService::QualityService(Platform::RuntimePlatform platform)
    : _settings(Extensions::ResourcesExtensions::LoadSettings<QualitySettings>(_sourceSettings)),
      _inBrowser(platform == Platform::RuntimePlatform::WebGLPlayer) {}

void QualityService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

// Without the preferences service (its lookup has said so) the settings' values apply.
void QualityService::Init() {
  Engine::SleepTimeout::Set(LoadInt(kSleepTimeout, _settings->SleepTimeout));
  if (App()) App()->SetRunInBackground(DefaultRunInBackground());
  if (App()) App()->SetTargetFrameRate(LoadInt(kTargetFrameRate, DefaultTargetFrameRate()));
  const QualityLevel level =
      _preferences ? _preferences->LoadEnum(KeyOf(kQualityLevel), DefaultQualityLevel()) : DefaultQualityLevel();
  Engine::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
}

bool QualityService::DefaultRunInBackground() const {
  return _inBrowser ? _settings->RunInBackgroundWebGL : _settings->RunInBackground;
}

std::int32_t QualityService::DefaultTargetFrameRate() const {
  return _inBrowser ? _settings->TargetFrameRateWebGL : _settings->TargetFrameRate;
}

QualityLevel QualityService::DefaultQualityLevel() const {
  return _inBrowser ? _settings->QualityLevelWebGL : _settings->QualityLevel;
}

std::int32_t QualityService::LoadInt(const char* suffix, std::int32_t defaultValue) {
  return _preferences ? _preferences->LoadInt(KeyOf(suffix), defaultValue) : defaultValue;
}

void QualityService::SetSleepTimeout(std::int32_t sleepTimeout) {
  Engine::SleepTimeout::Set(sleepTimeout);
  Debug(fmt::format("Sleep timeout set to '{0}'", sleepTimeout), _settings->Debug);
  if (_preferences) _preferences->SaveInt(KeyOf(kSleepTimeout), sleepTimeout);
}

void QualityService::SetTargetFrameRate(std::int32_t targetFrameRate) {
  if (App()) App()->SetTargetFrameRate(targetFrameRate);
  Debug(fmt::format("Target frame rate set to '{0}'", targetFrameRate), _settings->Debug);
  if (_preferences) _preferences->SaveInt(KeyOf(kTargetFrameRate), targetFrameRate);
}

void QualityService::SetQualityLevel(QualityLevel qualityLevel, bool applyExpensiveChanges) {
  const int index = static_cast<int>(qualityLevel);
  // A negative number is beyond the list as much as one past its end.
  if (index < 0 || index >= Engine::QualitySettings::GetCount()) {
    Error(fmt::format("Quality level '{0}' by index '{1}' not found", Engine::ToString(qualityLevel), index), true);
    qualityLevel = DefaultQualityLevel();
  }
  Engine::QualitySettings::SetQualityLevel(static_cast<int>(qualityLevel), applyExpensiveChanges);
  // The engine keeps its level when it has none of that index (a default beyond a short
  // list): what is stored is what is in force.
  const int applied = Engine::QualitySettings::GetQualityLevel();
  const auto appliedLevel = static_cast<QualityLevel>(applied);
  Debug(fmt::format("Quality level set to '{0}' by index '{1}'", Engine::ToString(appliedLevel), applied),
        _settings->Debug);
  if (_preferences) _preferences->SaveEnum(KeyOf(kQualityLevel), appliedLevel);
}

}  // namespace Kivo::Services::Quality
