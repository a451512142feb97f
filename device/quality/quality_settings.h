#pragma once

#include <cstdint>
#include <string>

#include "device/quality/quality_level.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Quality {

struct QualitySettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // Prefix of the keys: PrefsKey + "_SleepTimeout", "_TargetFrameRate", "_QualityLevel".
  std::string PrefsKey = "QualitySettings";
  // Seconds without input before the screen may sleep; -1 never.
  std::int32_t SleepTimeout = -1;
  bool RunInBackground = true;
  std::int32_t TargetFrameRate = 120;
  Quality::QualityLevel QualityLevel = QualityLevel::Medium;
  // The same three for a browser build, which reads them instead.
  bool RunInBackgroundWebGL = false;
  std::int32_t TargetFrameRateWebGL = 60;
  Quality::QualityLevel QualityLevelWebGL = QualityLevel::VeryLow;
  ENGINE_FIELDS(Debug, PrefsKey, SleepTimeout, RunInBackground, TargetFrameRate, QualityLevel, RunInBackgroundWebGL,
                TargetFrameRateWebGL, QualityLevelWebGL)
};

}  // namespace Kivo::Services::Quality
