#pragma once

// What one quality level holds: the render choices a weaker or stronger device makes.
// The levels themselves are content (resources/EngineSettings.json); the target frame
// rate is not among them, it is the application's alone.
//
//   {"Name": "VeryLow", "VSyncCount": 0, "Filtering": "Nearest"}

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace Engine {

// How scaled images are sampled: Nearest is the cheapest and looks blocky, Linear is
// smooth.
ENGINE_ENUM(TextureFiltering, int, Nearest, Linear)

struct QualityLevelSettings {
  std::string Name;
  // 0: present a frame as soon as it is drawn; 1: in step with the display's refresh.
  int VSyncCount = 1;
  TextureFiltering Filtering = TextureFiltering::Linear;

  ENGINE_FIELDS(Name, VSyncCount, Filtering)
};

// The six levels a project starts with, VeryLow to Ultra.
std::vector<QualityLevelSettings> DefaultQualityLevels();
// Medium, the level a run starts at unless its settings say otherwise.
inline constexpr int kDefaultQualityLevel = 2;

}  // namespace Engine
