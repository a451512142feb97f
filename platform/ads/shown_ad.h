#pragma once

// A full-screen ad of the simulated SDK, from its show request to its close: what the
// manager that showed it hears, and how far its countdown has run. An interstitial
// offers its close button when the countdown ends; a rewarded ad may be skipped at any
// time, and grants its reward only when watched to the end.

#include <functional>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_impression.h"

namespace Platform::Ads {

struct FullScreenShow {
  AdFormat Format = AdFormat::Interstitial;
  double CountdownSeconds = 0;
  std::function<void(const AdImpression&)> Shown;
  std::function<void()> Completed;
  std::function<void()> Clicked;
  std::function<void()> Closed;
};

struct ShownAd {
  FullScreenShow Show;
  AdNetwork Network = AdNetwork::GoogleAds;
  double ElapsedSeconds = 0;
  bool RewardGranted = false;

  bool IsRewarded() const { return Show.Format == AdFormat::Rewarded; }
  double RemainingSeconds() const {
    return ElapsedSeconds >= Show.CountdownSeconds ? 0 : Show.CountdownSeconds - ElapsedSeconds;
  }
  bool CountdownEnded() const { return ElapsedSeconds >= Show.CountdownSeconds; }
  bool CanClose() const { return IsRewarded() || CountdownEnded(); }
};

}  // namespace Platform::Ads
