#pragma once

// The one entry point for advertising, whichever ad network serves. A show request is
// honoured only while an ad of that kind is ready; otherwise an error line is written
// and no callback ever runs, so a caller that waits for one tests readiness first.
//
//   if (mediation->RewardedAdIsReady()) {
//     mediation->ShowRewardedAd(Engine::Action<>{[&] { currency->AddBomb(currency->Bomb()); }}, {},
//                               PlacementConstants::DoubleBalance);
//   }
//   mediation->OnRewardedAdLoaded().Subscribe(ENGINE_ACTION(&AdButton::HandleRewardedAdLoaded));
//
// OnInterstitialAdLoaded and OnRewardedAdLoaded carry true when an ad has loaded and
// false when one has opened (it is no longer available).

#include <string_view>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Mediation {

class IMediationService : public virtual IKivoService {
 public:
  virtual Engine::Event<>& OnBannerAdLoaded() = 0;
  virtual Engine::Event<bool>& OnInterstitialAdLoaded() = 0;
  virtual Engine::Event<bool>& OnRewardedAdLoaded() = 0;

  // Asked of the network at every call.
  virtual bool BannerAdIsReady() const = 0;
  virtual bool InterstitialAdIsReady() const = 0;
  virtual bool RewardedAdIsReady() const = 0;

  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  // `interstitialAdClosed` (may be empty) runs when the ad is closed.
  virtual void ShowInterstitialAd(Engine::Action<> interstitialAdClosed, std::string_view placement) = 0;
  // `rewardedAdCompleted` runs when the user has earned the reward; `rewardedAdClosed`
  // when the ad is closed without it. Either may be empty.
  virtual void ShowRewardedAd(Engine::Action<> rewardedAdCompleted, Engine::Action<> rewardedAdClosed,
                              std::string_view placement) = 0;
};

}  // namespace Kivo::Services::Mediation
