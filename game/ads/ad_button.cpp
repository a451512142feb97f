/*
 * Keeps a rewarded-ad button in step with whether an ad is loaded. Awake fetches the services,
 * subscribes to load changes and applies the current state through the same handler; OnDestroy
 * ends the subscription. A press passes the mediation service a reward callback.
 */
#include "game/ads/ad_button.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"
#include "game/data/placement_constants.h"

namespace App::Scripts::Ads {

ENGINE_COMPONENT(AdButton)
ENGINE_METHODS(AdButton, AddBombAds)

namespace {

constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void AdButton::Awake() {
  _mediation = GetService<Kivo::Services::Mediation::IMediationService>();
  _currency = GetService<Services::Currency::ICurrencyService>();
  _canvasGroup = GetComponent<Engine::CanvasGroup>();
  // With no service there is no event to wait for, so the button stays dimmed.
  if (!_mediation) {
    HandleRewardedAdLoaded(false);
    return;
  }
  _mediation->OnRewardedAdLoaded().Subscribe(ENGINE_ACTION(&AdButton::HandleRewardedAdLoaded));
  // An ad may have loaded before the subscription.
  HandleRewardedAdLoaded(_mediation->RewardedAdIsReady());
}

void AdButton::OnDestroy() {
  if (_mediation) _mediation->OnRewardedAdLoaded().Unsubscribe(ENGINE_ACTION(&AdButton::HandleRewardedAdLoaded));
}

void AdButton::HandleRewardedAdLoaded(bool isLoaded) {
  if (_canvasGroup == nullptr) return;
  _canvasGroup->SetAlpha(isLoaded ? 1.0f : kDimmedAlpha);
  _canvasGroup->SetInteractable(isLoaded);
}

// The mediation service keeps the reward callback until the next show, which may come
// after this button and even the currency service are gone.
void AdButton::AddBombAds() {
  if (!_mediation) return;
  Engine::Action<> doubleBalance{[currency = std::weak_ptr(_currency)] {
    // Adding the balance to itself doubles it: 6 gains 6.
    if (auto service = currency.lock()) service->AddBomb(service->Bomb());
  }};
  _mediation->ShowRewardedAd(std::move(doubleBalance), {}, Data::PlacementConstants::DoubleBalance);
}

}  // namespace App::Scripts::Ads
