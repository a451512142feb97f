/*
 * Runs a countdown to an interstitial in whole seconds, built from physics steps. Each full second
 * FixedUpdate lowers _timer, TextUpdate postpones the show or sets the warning, and
 * ShowInterstitial acts at zero. TextUpdate goes first so that a postponement raises _timer before
 * the zero test.
 */
#include "game/ads/interstitial_controller.h"

#include "device/localization/localized_text.h"
#include "engine/scene/component_registry.h"
#include "engine/time/time.h"
#include "game/data/localization_constants.h"
#include "game/data/placement_constants.h"
#include "persistence/conversions/string_extensions.h"
#include "persistence/utilities/mono_extensions.h"

namespace App::Scripts::Ads {

ENGINE_COMPONENT(InterstitialController)

namespace {

// The warning shows for the last seconds of the countdown.
constexpr float kWarningSeconds = 3;

}  // namespace

void InterstitialController::Awake() {
  _mediation = GetService<Kivo::Services::Mediation::IMediationService>();
  _timer = _interval;
  ShowWarning(false);
}

void InterstitialController::FixedUpdate() {
  _deltaTimer += Engine::Time::GetFixedDeltaTime();
  if (_deltaTimer < 1) return;
  // Keeps the remainder, so 1.01 carries 0.01 over and the countdown does not drift.
  _deltaTimer -= 1;
  _timer -= 1;
  TextUpdate();
  ShowInterstitial();
}

// Without the mediation service (its lookup has said so) no interstitial is ever ready.
void InterstitialController::TextUpdate() {
  // With _tempSec 5 and nothing ready, 5 becomes 10 and is tested again at 5; an ad lost at 2
  // gives 7, which hides the warning.
  if (_timer <= _tempSec && !(_mediation && _mediation->InterstitialAdIsReady())) _timer += _tempSec;
  if (_timer > kWarningSeconds) {
    ShowWarning(false);
    return;
  }
  ShowWarning(true);
  if (auto* text = _warningText.Get()) {
    Kivo::Services::Localization::LocalizedText::On(*text).SetKey(
        Data::LocalizationConstants::AdvertisingVia, {Kivo::Extensions::StringExtensions::ToDisplayText(_timer)});
  }
}

void InterstitialController::ShowInterstitial() {
  if (_timer > 0) return;
  // The warning stays up until the next tick.
  _timer = _interval;
  if (_mediation) _mediation->ShowInterstitialAd({}, Data::PlacementConstants::InterEveryMin);
}

void InterstitialController::ShowWarning(bool value) {
  if (auto* text = _warningText.Get()) Kivo::Extensions::MonoExtensions::SetActiveSceneObject(*text, value);
}

}  // namespace App::Scripts::Ads
