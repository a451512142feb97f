#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/scene/prefab_json.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::SceneLoader {

class LoadingCurtain;

struct SceneLoaderSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // The curtain the loader creates once, at its initialisation.
  Engine::Prefab<LoadingCurtain> LoadingCurtainTemplate;

  ENGINE_FIELDS(Debug, LoadingCurtainTemplate)
};

}  // namespace Kivo::Services::SceneLoader
