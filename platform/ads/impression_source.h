#pragma once

// Makes the impressions the simulated SDK reports: a network drawn from the mediation's
// line-up, a CPM in the range such impressions fetch for the format, how exact the price
// is, the ad unit and creative, and the running depth and lifetime revenue of the SDK.

#include "platform/ads/ad_impression.h"

namespace Platform::Ads {

class ImpressionSource {
 public:
  AdImpression Next(AdFormat format);

 private:
  double _lifetimeRevenue = 0;
  int _depth = 0;
};

}  // namespace Platform::Ads
