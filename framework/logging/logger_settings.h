#pragma once

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Logger {

struct LoggerSettings final : Engine::DataAsset, IKivoSettings {
  // Off: the engine console is switched off as a whole when the logger initialises.
  bool EngineLoggerEnabled = true;
  bool Date = false;
  bool Time = true;
  // Only together with Time.
  bool Millisecond = true;
  Engine::Color Info{1.0f, 0.9f, 0.01f, 1.0f};
  Engine::Color Verbose{0.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color Debug{1.0f, 0.0f, 1.0f, 1.0f};
  Engine::Color Warning{1.0f, 0.75f, 0.025f, 1.0f};
  Engine::Color Error{1.0f, 0.35f, 0.35f, 1.0f};
  Engine::Color Critical{1.0f, 0.0f, 0.0f, 1.0f};

  ENGINE_FIELDS(EngineLoggerEnabled, Date, Time, Millisecond, Info, Verbose, Debug, Warning, Error, Critical)
};

}  // namespace Kivo::Services::Logger
