#pragma once

// The balance pulses when it rises (a kill, the income of a second, a reward): its
// object swells by _amount for _duration and its label flashes _flashColor. A balance
// that falls (a purchase) does not pulse.
//
//   {"$type": "BalancePulse", "_label": {"$ref": "Balance/Amount"}, "_amount": 0.07, "_duration": 0.25,
//    "_flashColor": [1, 0.86, 0.35, 1]}

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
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
  void Show();

  Engine::Ref<Engine::Text> _label;
  float _amount = 0.07f;
  float _duration = 0.25f;
  Engine::Color _flashColor{1.0f, 0.86f, 0.35f, 1.0f};
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  Engine::Color _labelColor = Engine::Color::White();
  double _shown = 0;
  Pop _pop{_amount, _duration};

  ENGINE_FIELDS(_label, _amount, _duration, _flashColor)
};

}  // namespace App::Scripts::UI
