#include "engine/os/quality_settings.h"

#include "engine/app/application.h"
#include "engine/console/console.h"

namespace Engine {

const std::vector<QualitySettings::Level>& QualitySettings::Levels() {
  // Low saves battery on weak machines; High follows fast displays.
  static const std::vector<Level> levels{{"Low", 30, 0}, {"Medium", 60, 1}, {"High", 120, 1}};
  return levels;
}

std::vector<std::string> QualitySettings::GetNames() {
  std::vector<std::string> names;
  for (const auto& level : Levels()) names.push_back(level.Name);
  return names;
}

void QualitySettings::SetQualityLevel(int index) {
  if (index < 0 || index >= static_cast<int>(Levels().size())) {
    Console::LogWarning("QualitySettings: there is no quality level " + std::to_string(index));
    return;
  }
  s_current = index;
  if (auto* application = Application::Current()) application->SetTargetFrameRate(GetLevel().TargetFrameRate);
}

}  // namespace Engine
