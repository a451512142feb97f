#pragma once

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/fields.h"
#include "engine/os/quality_level_settings.h"
#include "engine/resources/asset.h"

namespace Engine {

// How the executable starts the engine: resources/EngineSettings.json. Values outside
// their range are error lines and the defaults (see ApplicationOptions).
struct EngineSettings final : DataAsset {
  std::string FirstScene = "Boot";
  int TargetFrameRate = ApplicationOptions::kDefaultTargetFrameRate;
  float FixedDeltaTime = ApplicationOptions::kDefaultFixedDeltaTime;
  // The project's quality levels (GraphicsQuality) and the one a run starts at.
  std::vector<QualityLevelSettings> QualityLevels = DefaultQualityLevels();
  int QualityLevel = kDefaultQualityLevel;

  ENGINE_FIELDS(FirstScene, TargetFrameRate, FixedDeltaTime, QualityLevels, QualityLevel)
};

}  // namespace Engine
