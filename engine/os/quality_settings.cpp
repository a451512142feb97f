/*
 * Keeps one fixed table of levels and an index into it that names the current one.
 */
#include "engine/os/quality_settings.h"

#include "engine/console/console.h"

namespace Engine {

const std::vector<QualitySettings::Level>& QualitySettings::Levels() {
  static const std::vector<Level> levels{{"Low", 0}, {"Medium", 1}, {"High", 1}};
  return levels;
}

std::vector<std::string> QualitySettings::GetNames() {
  std::vector<std::string> names;
  for (const auto& level : Levels()) names.push_back(level.Name);
  return names;
}

void QualitySettings::SetQualityLevel(int index) {
  // GetLevel indexes the table unchecked, so this test keeps s_current in range: -1 and 3 are both
  // refused.
  if (index < 0 || index >= static_cast<int>(Levels().size())) {
    Console::LogWarning("QualitySettings: there is no quality level " + std::to_string(index));
    return;
  }
  s_current = index;
}

}  // namespace Engine
