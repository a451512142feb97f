#pragma once

// Chooses the remote-config provider its settings name. No flag of KivoSettings
// registers it; a game's bootstrap may register it itself.

#include "framework/services/i_service.h"

namespace Kivo::Services::RemoteConfig {

class IRemoteConfigService : public virtual IKivoService {};

}  // namespace Kivo::Services::RemoteConfig
