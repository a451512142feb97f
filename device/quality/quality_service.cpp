#include "device/quality/quality_service.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/os/graphics_quality.h"
#include "engine/time/frame_pace.h"
#include "engine/window/sleep_timeout.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::Quality {

namespace {

constexpr const char* kSleepTimeout = "SleepTimeout";
constexpr const char* kTargetFrameRate = "TargetFrameRate";
constexpr const char* kQualityLevel = "QualityLevel";

Engine::IFramePace* Pace() { return Engine::IFramePace::Running(); }

}  // namespace

QualityService::QualityService(Platform::RuntimePlatform platform)
    : _settings(Extensions::ResourcesExtensions::LoadSettings<QualitySettings>(_sourceSettings)),
      _inBrowser(platform == Platform::RuntimePlatform::WebGLPlayer) {}

void QualityService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

// Without the preferences service (its lookup has said so) the settings' values apply.
void QualityService::Init() {
  CheckLevelOrder();
  Engine::SleepTimeout::Set(LoadInt(kSleepTimeout, _settings->SleepTimeout));
  if (Pace()) Pace()->SetRunInBackground(DefaultRunInBackground());
  if (Pace()) Pace()->SetTargetFrameRate(LoadInt(kTargetFrameRate, DefaultTargetFrameRate()));
  const QualityLevel level =
      _preferences ? _preferences->LoadEnum(KeyOf(kQualityLevel), DefaultQualityLevel()) : DefaultQualityLevel();
  Engine::GraphicsQuality::SetQualityLevel(static_cast<int>(level), true);
}

// A level's number is its index in the engine's list, which is content
// (EngineSettings.json): a list in another order would set another level than named.
void QualityService::CheckLevelOrder() {
  const std::vector<std::string> names = Engine::GraphicsQuality::GetNames();
  for (const QualityLevel level : Engine::EnumValues<QualityLevel>()) {
    const auto index = static_cast<std::size_t>(level);
    if (index >= names.size() || names[index] == Engine::ToString(level)) continue;
    Error(fmt::format("The engine's quality levels (EngineSettings.json) are not in the order of the quality "
                      "service's: level {0} is '{1}', not '{2}'",
                      index, names[index], Engine::ToString(level)),
          true);
    return;
  }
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
  if (Pace()) Pace()->SetTargetFrameRate(targetFrameRate);
  Debug(fmt::format("Target frame rate set to '{0}'", targetFrameRate), _settings->Debug);
  if (_preferences) _preferences->SaveInt(KeyOf(kTargetFrameRate), targetFrameRate);
}

void QualityService::SetQualityLevel(QualityLevel qualityLevel, bool applyExpensiveChanges) {
  const int index = static_cast<int>(qualityLevel);
  // A negative number is beyond the list as much as one past its end.
  if (index < 0 || index >= Engine::GraphicsQuality::GetCount()) {
    Error(fmt::format("Quality level '{0}' by index '{1}' not found", Engine::ToString(qualityLevel), index), true);
    qualityLevel = DefaultQualityLevel();
  }
  Engine::GraphicsQuality::SetQualityLevel(static_cast<int>(qualityLevel), applyExpensiveChanges);
  // The engine keeps its level when it has none of that index (a default beyond a short
  // list): what is stored is what is in force.
  const int applied = Engine::GraphicsQuality::GetQualityLevel();
  const auto appliedLevel = static_cast<QualityLevel>(applied);
  Debug(fmt::format("Quality level set to '{0}' by index '{1}'", Engine::ToString(appliedLevel), applied),
        _settings->Debug);
  if (_preferences) _preferences->SaveEnum(KeyOf(kQualityLevel), appliedLevel);
}

}  // namespace Kivo::Services::Quality
