#pragma once

// What the SDK tells of one paid impression: who served it, what it earned and how
// exact that figure is. Revenue and CPM are in US dollars; a CPM is the price of a
// thousand such impressions, so Revenue is CPM / 1000.

#include <string>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/price_accuracy.h"

namespace Platform::Ads {

struct AdImpression {
  AdNetwork Network = AdNetwork::GoogleAds;
  double Revenue = 0;
  AdFormat Format = AdFormat::None;
  double Cpm = 0;
  // Revenue of every impression the SDK has reported since it started, this one included.
  double LifetimeRevenue = 0;
  std::string AdUnitId;
  std::string CreativeId;
  PriceAccuracy Accuracy = PriceAccuracy::Undisclosed;
  // How many impressions the SDK has reported since it started, this one included.
  int ImpressionDepth = 0;
};

}  // namespace Platform::Ads
