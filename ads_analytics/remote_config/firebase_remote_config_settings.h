/*
 * Declares the settings asset of FirebaseRemoteConfigService: a single Debug switch, off unless
 * the asset sets it.
 */
#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::RemoteConfig {

struct FirebaseRemoteConfigSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  ENGINE_FIELDS(Debug)
};

}  // namespace Kivo::Services::RemoteConfig
