#pragma once

// A mediation service whose readiness the test sets and whose shows it ends: it notes
// every show request by placement and keeps the rewarded ad's callbacks, as the real
// service does, until the test completes or closes the ad. A request while not ready is noted as
// "not ready: <placement>" and keeps nothing.
//
//   mediation->RewardedReady = true;
//   button->AddBombAds();
//   mediation->CompleteRewarded();

#include <string>
#include <string_view>
#include <vector>

#include "ads_analytics/mediation/i_mediation_service.h"
#include "framework/services/service_base.h"

namespace App::Testing {

class ScriptedMediationService final : public Kivo::Services::ServiceBase,
                                       public Kivo::Services::Mediation::IMediationService {
 public:
  bool InterstitialReady = false;
  bool RewardedReady = false;
  std::vector<std::string> Shows;

  Engine::Event<>& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
  Engine::Event<bool>& OnInterstitialAdLoaded() override { return _onInterstitialAdLoaded; }
  Engine::Event<bool>& OnRewardedAdLoaded() override { return _onRewardedAdLoaded; }

  bool BannerAdIsReady() const override { return false; }
  bool InterstitialAdIsReady() const override { return InterstitialReady; }
  bool RewardedAdIsReady() const override { return RewardedReady; }
  void ShowBannerAd() override {}
  void HideBannerAd() override {}

  void ShowInterstitialAd(Engine::Action<>, std::string_view placement) override { Note(InterstitialReady, placement); }
  void ShowRewardedAd(Engine::Action<> completed, Engine::Action<> closed, std::string_view placement) override {
    if (!Note(RewardedReady, placement)) return;
    _rewardedCompleted = std::move(completed);
    _rewardedClosed = std::move(closed);
    SetRewardedReady(false);
  }

  // The rewarded ad has loaded (or opened, with false), as the network reports it.
  void SetRewardedReady(bool ready) {
    RewardedReady = ready;
    _onRewardedAdLoaded.Invoke(ready);
  }
  void CompleteRewarded() { _rewardedCompleted(); }
  void CloseRewardedEarly() { _rewardedClosed(); }

 private:
  bool Note(bool ready, std::string_view placement) {
    Shows.push_back(ready ? std::string(placement) : "not ready: " + std::string(placement));
    return ready;
  }

  Engine::Event<> _onBannerAdLoaded;
  Engine::Event<bool> _onInterstitialAdLoaded;
  Engine::Event<bool> _onRewardedAdLoaded;
  Engine::Action<> _rewardedCompleted;
  Engine::Action<> _rewardedClosed;
};

}  // namespace App::Testing
