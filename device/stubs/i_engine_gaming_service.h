#pragma once

// The set-up of the engine maker's online services, which this platform does not have.
// It has no operations: registering it is all there is.

#include "framework/services/i_service.h"

namespace Kivo::Services::EngineGaming {

class IEngineGamingService : public virtual IKivoService {};

}  // namespace Kivo::Services::EngineGaming
