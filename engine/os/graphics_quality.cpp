/*
 * Keeps one shared list of quality levels and the index of the one in force, and tells subscribers
 * when either is set. Both setters store the new state before they invoke the event, so a listener
 * that calls GetLevel sees the level it was told of. They also check the index before storing it,
 * because GetLevel reads the list without a check.
 */
#include "engine/os/graphics_quality.h"

#include <algorithm>

#include "engine/console/console.h"
#include "engine/core/event.h"

namespace Engine {

namespace {

struct QualityState {
  std::vector<QualityLevelSettings> Levels = DefaultQualityLevels();
  int Current = kDefaultQualityLevel;
  Event<const QualityLevelSettings&, bool> LevelChanged;
};

QualityState& State() {
  static QualityState state;
  return state;
}

bool IsLevel(int index) { return index >= 0 && index < GraphicsQuality::GetCount(); }

}  // namespace

void GraphicsQuality::SetLevels(std::vector<QualityLevelSettings> levels, int current) {
  if (levels.empty()) {
    Console::LogError("GraphicsQuality: the list of quality levels is empty; the default levels are used");
    levels = DefaultQualityLevels();
  }
  // Stored before the index is checked, because IsLevel and GetCount read the list from the state.
  State().Levels = std::move(levels);
  if (!IsLevel(current)) {
    // A short list falls back to its last level: with two levels and a default index of 3, level 1
    // is used.
    const int fallback = std::min(kDefaultQualityLevel, GetCount() - 1);
    Console::LogError("GraphicsQuality: there is no quality level " + std::to_string(current) + "; level " +
                      std::to_string(fallback) + " is used");
    current = fallback;
  }
  State().Current = current;
  // Sent even when the index is unchanged, since the settings behind it may differ.
  State().LevelChanged.Invoke(GetLevel(), true);
}

std::vector<std::string> GraphicsQuality::GetNames() {
  std::vector<std::string> names;
  for (const auto& level : State().Levels) names.push_back(level.Name);
  return names;
}

int GraphicsQuality::GetCount() { return static_cast<int>(State().Levels.size()); }

int GraphicsQuality::GetQualityLevel() { return State().Current; }

// The reference points into the stored list, so do not hold it across a call to SetLevels.
const QualityLevelSettings& GraphicsQuality::GetLevel() {
  return State().Levels[static_cast<std::size_t>(State().Current)];
}

void GraphicsQuality::SetQualityLevel(int index, bool applyExpensiveChanges) {
  if (!IsLevel(index)) {
    Console::LogWarning("GraphicsQuality: there is no quality level " + std::to_string(index));
    return;
  }
  State().Current = index;
  State().LevelChanged.Invoke(GetLevel(), applyExpensiveChanges);
}

Event<const QualityLevelSettings&, bool>& GraphicsQuality::OnLevelChanged() { return State().LevelChanged; }

}  // namespace Engine
