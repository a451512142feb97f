#pragma once

// Shows an interstitial every _interval seconds of play, announced by a translated
// countdown during the last three seconds that follows a change of language at once.
// From _tempSec seconds before the show on, a missing interstitial postpones it by
// _tempSec, silently, until one has loaded.
//
//   {"$type": "InterstitialController", "_warningText": {"$ref": "Warning"}, "_interval": 90, "_tempSec": 5}
//
// The warning text sits on an object of its own: that object is shown and hidden.

#include <memory>

#include "ads_analytics/mediation/i_mediation_service.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/services/mono_kivo.h"

namespace App::Scripts::Ads {

class InterstitialController final : public Kivo::Services::MonoKivo {
 protected:
  void Awake() override;
  // Counts whole seconds of physics steps, at most one per step.
  void FixedUpdate() override;

 private:
  void TextUpdate();
  void ShowInterstitial();
  void ShowWarning(bool value);

  Engine::Ref<Engine::Text> _warningText;
  float _interval = 90;
  float _tempSec = 5;
  std::shared_ptr<Kivo::Services::Mediation::IMediationService> _mediation;
  float _deltaTimer = 0;
  float _timer = 0;

  ENGINE_FIELDS(_warningText, _interval, _tempSec)
};

}  // namespace App::Scripts::Ads
