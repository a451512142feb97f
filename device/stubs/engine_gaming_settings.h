/*
 * Holds the debug switch and the online-services environment, production unless set otherwise;
 * EngineGamingService loads none of it here.
 */
#pragma once

#include "device/stubs/engine_gaming_service_environment.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::EngineGaming {

struct EngineGamingSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  EngineGamingServiceEnvironment Environment = EngineGamingServiceEnvironment::production;
  ENGINE_FIELDS(Debug, Environment)
};

}  // namespace Kivo::Services::EngineGaming
