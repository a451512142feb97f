#include "game/ads/rewarded_ad_autoplay.h"

#include <fmt/format.h>

#include "engine/console/console.h"
#include "engine/core/screen_cover.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/services/single_service.h"
#include "game/services/currency/i_currency_service.h"

namespace App::Scripts::Ads {

// Nothing but the reward changes the balance while the ad holds the game still, and the
// frame in which the ad closes is held too, so the balance seen under the ad is the one
// the reward doubles.
void RewardedAdAutoplay::Update() {
  if (!_watching) return;
  const bool covered = Engine::ScreenCover::IsShown();
  if (!_coveredBalance) {
    if (covered) {
      _coveredBalance = Balance();
    } else if (Engine::Time::GetTimeAsDouble() - *_lastWatch > kShowWait) {
      _watching = false;  // the ad never came up
    }
    return;
  }
  const double balance = Balance();
  if (balance != *_coveredBalance) {
    Engine::Console::Log(
        fmt::format("Autoplay's rewarded ad turned {0:g} bombs into {1:g}", *_coveredBalance, balance));
    _coveredBalance = balance;
  }
  if (!covered) _watching = false;
}

void RewardedAdAutoplay::WatchIfItPays(double price) {
  const double now = Engine::Time::GetTimeAsDouble();
  if (_watching || now < (_lastWatch ? *_lastWatch + kPause : kFirstWait)) return;
  AdButton* button = Button();
  const auto* group = button != nullptr ? button->GetComponent<Engine::CanvasGroup>() : nullptr;
  const double balance = Balance();
  if (group == nullptr || !group->IsInteractable() || balance <= 0 || balance >= price || balance * 2 < price) return;
  Engine::Console::Log(fmt::format("Autoplay watches a rewarded ad with {0:g} bombs at {1:.2f} s", balance, now));
  _lastWatch = now;
  _watching = true;
  _coveredBalance.reset();
  button->AddBombAds();
}

AdButton* RewardedAdAutoplay::Button() {
  if (!_button) _button = Engine::FindFirstObjectByType<AdButton>();
  return _button.Get();
}

double RewardedAdAutoplay::Balance() {
  const auto& currency = Kivo::Services::SingleService<Services::Currency::ICurrencyService>::Instance;
  return currency ? currency->Bomb() : 0;
}

}  // namespace App::Scripts::Ads
