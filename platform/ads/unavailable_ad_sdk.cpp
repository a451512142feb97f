/*
 * Creates each size's banner view on first request and hands back the same one afterwards, while a
 * show only logs an error.
 */
#include "platform/ads/unavailable_ad_sdk.h"

#include "engine/console/console.h"
#include "platform/ads/banner_view_text.h"

namespace Platform::Ads {

std::string UnavailableBannerView::ToString() const { return BannerViewText(*this); }

IBannerView& UnavailableMediationManager::GetAdView(BannerSize size) {
  auto& view = _views[size];
  // A size not asked for before has just gained an empty pointer.
  if (!view) view = std::make_unique<UnavailableBannerView>(size);
  return *view;
}

void UnavailableMediationManager::ShowAd(AdFormat format) {
  Engine::Console::LogError("No ad SDK is installed: the " + Engine::ToString(format) + " ad cannot be shown");
}

}  // namespace Platform::Ads
