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

QualityService::QualityService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<QualitySettings>(_sourceSettings)) {}

void QualityService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

// Without the preferences service (its lookup has said so) the settings' values apply.
void QualityService::Init() {
  Engine::SleepTimeout::Set(LoadInt(kSleepTimeout, _settings->SleepTimeout));
  if (App()) App()->SetRunInBackground(_settings->RunInBackground);
  if (App()) App()->SetTargetFrameRate(LoadInt(kTargetFrameRate, _settings->TargetFrameRate));
  const QualityLevel level =
      _preferences ? _preferences->LoadEnum(KeyOf(kQualityLevel), _settings->QualityLevel) : _settings->QualityLevel;
  Engine::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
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
    qualityLevel = _settings->QualityLevel;
  }
  const int applied = static_cast<int>(qualityLevel);
  Engine::QualitySettings::SetQualityLevel(applied, applyExpensiveChanges);
  Debug(fmt::format("Quality level set to '{0}' by index '{1}'", Engine::ToString(qualityLevel), applied),
        _settings->Debug);
  if (_preferences) _preferences->SaveEnum(KeyOf(kQualityLevel), qualityLevel);
}

}  // namespace Kivo::Services::Quality
