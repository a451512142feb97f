/*
 * Holds what RemoteConfigService loads: the provider to create and the Debug switch for its start
 * line.
 */
#pragma once

#include "ads_analytics/remote_config/remote_config_provider.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::RemoteConfig {

struct RemoteConfigSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // The type is written with its namespace because the member has the same name as the enum and
  // hides it inside the struct.
  RemoteConfig::RemoteConfigProvider RemoteConfigProvider = RemoteConfig::RemoteConfigProvider::Local;
  ENGINE_FIELDS(Debug, RemoteConfigProvider)
};

}  // namespace Kivo::Services::RemoteConfig
