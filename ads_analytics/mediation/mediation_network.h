#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::Mediation {

// Which ad network adapter the mediation service creates: the stand-alone test network
// or the ad-mediation SDK.
ENGINE_ENUM(MediationNetwork, std::int32_t, Fake = 0, CAS = 1)

}  // namespace Kivo::Services::Mediation
