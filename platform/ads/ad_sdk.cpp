/*
 * Holds the one installed SDK in a function-local static, created on first use and never null.
 */
#include "platform/ads/ad_sdk.h"

#include "engine/core/replaceable_doors.h"
#include "platform/ads/unavailable_ad_sdk.h"

namespace Platform::Ads {

namespace {

std::shared_ptr<AdSdk>& CurrentSdk() {
  static std::shared_ptr<AdSdk> sdk = std::make_shared<UnavailableAdSdk>();
  return sdk;
}

}  // namespace

// Do not keep this reference across SetCurrent, which may destroy the SDK behind it.
AdSdk& AdSdk::Current() { return *CurrentSdk(); }

void AdSdk::SetCurrent(std::shared_ptr<AdSdk> sdk) {
  ENGINE_REPLACEABLE_DOOR(AdSdk);
  CurrentSdk() = sdk ? std::move(sdk) : std::make_shared<UnavailableAdSdk>();
}

}  // namespace Platform::Ads
