#pragma once

// The button that offers a rewarded ad: pressable only while one is loaded (dimmed to
// half opacity otherwise), and an ad watched to the end doubles the bomb balance.
//
//   {"$type": "AdButton"}   // beside a CanvasGroup; the Button's OnClick calls AddBombAds

#include <memory>

#include "ads_analytics/mediation/i_mediation_service.h"
#include "engine/ui/canvas_group.h"
#include "framework/services/mono_kivo.h"
#include "game/services/currency/i_currency_service.h"

namespace App::Scripts::Ads {

class AdButton final : public Kivo::Services::MonoKivo {
 public:
  // Shows a rewarded ad; the balance is read when the reward is granted.
  void AddBombAds();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleRewardedAdLoaded(bool isLoaded);

  std::shared_ptr<Kivo::Services::Mediation::IMediationService> _mediation;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  Engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace App::Scripts::Ads
