#pragma once

// What the autoplay does with the rewarded button: it watches an ad when doubling the
// balance would pay for the upgrade it wants but cannot buy yet, not in the first minute
// of play and then at most once every three minutes, and tells in two info lines what the ad brought:
//
//   Autoplay watches a rewarded ad with 6 bombs at 12.40 s
//   Autoplay's rewarded ad turned 6 bombs into 12
//
//   rewardedAds.Update();                      // every frame, also under the ad
//   rewardedAds.WatchIfItPays(cheapestPrice);  // when the cheapest upgrade is out of reach

#include <optional>

#include "engine/core/ref.h"
#include "game/ads/ad_button.h"

namespace App::Scripts::Ads {

class RewardedAdAutoplay {
 public:
  // Seconds of play before the first watched ad, and between two.
  static constexpr double kFirstWait = 60;
  static constexpr double kPause = 180;
  // Seconds of play after which an ad that has not come up is no longer waited for.
  static constexpr double kShowWait = 1;

  // Follows a watched ad: the balance under it, then what the reward made of it.
  void Update();
  // Presses the rewarded button if it is offered and doubling the balance reaches `price`.
  void WatchIfItPays(double price);

 private:
  AdButton* Button();
  static double Balance();

  Engine::Ref<AdButton> _button;
  std::optional<double> _lastWatch;
  bool _watching = false;
  // The balance while the ad covers the game, before its reward.
  std::optional<double> _coveredBalance;
};

}  // namespace App::Scripts::Ads
