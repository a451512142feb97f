#pragma once

// The text form of a banner view in log lines: "BannerView(AdaptiveBanner, BottomCenter)".

#include <string>

#include "platform/ads/banner_view.h"

namespace Platform::Ads {

inline std::string BannerViewText(const IBannerView& view) {
  return "BannerView(" + Engine::ToString(view.GetSize()) + ", " + Engine::ToString(view.GetPosition()) + ")";
}

}  // namespace Platform::Ads
