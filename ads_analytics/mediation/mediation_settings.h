#pragma once

#include <string>

#include "ads_analytics/mediation/cas_banner_position.h"
#include "ads_analytics/mediation/cas_banner_type.h"
#include "ads_analytics/mediation/mediation_network.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Mediation {

// Loaded from "Kivo/MediationSettings"; shared by the mediation service and its network
// adapter.
struct MediationSettings final : Engine::DataAsset, IKivoSettings {
  // Debug lines of the service and its adapter, and the adapter's detailed error lines.
  bool Debug = false;
  // Prefix of the impression-counter keys: PrefsKey + "_bannerAdCount", ...
  std::string PrefsKey = "MediationSettings";
  // Written into every ad-revenue record.
  std::string Currency = "USD";
  Mediation::MediationNetwork MediationNetwork = Mediation::MediationNetwork::Fake;
  CASBannerType BannerType = CASBannerType::Banner;
  CASBannerPosition BannerPosition = CASBannerPosition::TopCenter;
  // Show the banner as soon as it has loaded.
  bool ShowAfterLoad = false;
  // Count impressions of the format, store the count and raise it on the event bus.
  bool SendBannerAdCount = false;
  bool SendInterstitialAdCount = false;
  bool SendRewardedAdCount = false;

  ENGINE_FIELDS(Debug, PrefsKey, Currency, MediationNetwork, BannerType, BannerPosition, ShowAfterLoad,
                SendBannerAdCount, SendInterstitialAdCount, SendRewardedAdCount)
};

}  // namespace Kivo::Services::Mediation
