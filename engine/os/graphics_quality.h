#pragma once

// The engine's quality levels and the one in force. The application installs the levels
// of its settings when it starts; modules that draw hear every change of level.
//
//   Engine::GraphicsQuality::GetNames();                  // {"VeryLow", ..., "Ultra"}
//   Engine::GraphicsQuality::SetQualityLevel(0, false);   // VeryLow, no costly changes now
//   Engine::GraphicsQuality::OnLevelChanged().Subscribe(ENGINE_ACTION(&Renderer::Apply));

#include <string>
#include <vector>

#include "engine/os/quality_level_settings.h"

namespace Engine {

template <class... Args>
class Event;

class GraphicsQuality {
 public:
  // Replaces the levels and puts `current` in force (listeners hear it). An empty list
  // keeps the default levels and an index outside the list is the default level, each
  // after an error line.
  static void SetLevels(std::vector<QualityLevelSettings> levels, int current);

  static std::vector<std::string> GetNames();
  static int GetCount();
  static int GetQualityLevel();
  static const QualityLevelSettings& GetLevel();
  // Puts the level of `index` in force: listeners hear it with `applyExpensiveChanges`,
  // which lets them make changes that may stall a frame (refiltering every loaded
  // image); without it they apply those to what comes next. An unknown index is refused
  // with a warning line and changes nothing.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  // The level now in force, and whether expensive changes are allowed.
  static Event<const QualityLevelSettings&, bool>& OnLevelChanged();
};

}  // namespace Engine
