#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace Kivo::Services::Mediation {

// The running count of paid interstitial impressions after the latest one, raised on the
// event bus by the mediation service.
struct InterstitialAdData {
  std::int32_t Count = 0;

  ENGINE_FIELDS(Count)
};

}  // namespace Kivo::Services::Mediation
