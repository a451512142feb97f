#pragma once

// The balance pulses when it rises (a kill, the income of a second, a reward): its
// object swells by _amount and settles over _duration. A balance that falls (a
// purchase) does not pulse.
//
//   {"$type": "BalancePulse", "_amount": 0.07, "_duration": 0.25}

#include <memory>

#include "engine/core/fields.h"
#include "framework/services/mono_kivo.h"
#include "game/services/currency/i_currency_service.h"
#include "game/ui/pop.h"

namespace App::Scripts::UI {

class BalancePulse final : public Kivo::Services::MonoKivo {
 public:
  bool IsPulsing() const { return _pop.IsPlaying(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleBombUpdate(double money);

  float _amount = 0.07f;
  float _duration = 0.25f;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  double _shown = 0;
  Pop _pop{_amount, _duration};

  ENGINE_FIELDS(_amount, _duration)
};

}  // namespace App::Scripts::UI
