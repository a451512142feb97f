#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services {

// The settings of a service whose only setting is whether it writes its debug lines.
// Each service still has its own record type, named after it.
struct DebugSettings : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  ENGINE_FIELDS(Debug)
};

}  // namespace Kivo::Services
