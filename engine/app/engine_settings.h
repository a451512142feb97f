#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"

namespace Engine {

// How the executable starts the engine: resources/EngineSettings.json.
struct EngineSettings final : DataAsset {
  std::string FirstScene = "Boot";
  int TargetFrameRate = 60;
  float FixedDeltaTime = 0.02f;

  ENGINE_FIELDS(FirstScene, TargetFrameRate, FixedDeltaTime)
};

}  // namespace Engine
