#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace Kivo::Services::Mediation {

// One paid ad impression, raised on the event bus by the ad network adapter; the
// mediation service counts it and analytics reports it.
struct AdRevenueData {
  // The mediation network's name ("CAS").
  std::string Platform;
  // The ad network that served the impression.
  std::string Network;
  double Revenue = 0;
  std::string Currency;
  // "Banner", "Interstitial", "Rewarded", "AppOpen", "Native" or "None".
  std::string AdType;
  std::string Placement;
  double CPM = 0;
  // Lifetime revenue as the ad SDK reports it.
  double LTV = 0;
  std::string AdUnitId;
  std::string CreativeId;
  // "Floor", "Bid" or "Undisclosed".
  std::string PriceAccuracy;
  std::int32_t ImpressionDepth = 0;

  ENGINE_FIELDS(Platform, Network, Revenue, Currency, AdType, Placement, CPM, LTV, AdUnitId, CreativeId, PriceAccuracy,
                ImpressionDepth)
};

}  // namespace Kivo::Services::Mediation
