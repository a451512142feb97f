/*
 * Compares each reported balance with the last one and plays a scale animation on a rise.
 */
#include "game/hud/balance_pulse.h"

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(BalancePulse)

void BalancePulse::Awake() {
  // Built again because the member initialiser could only use the default values.
  _pop = Pop(_amount, _duration);
  _currency = GetService<Services::Currency::ICurrencyService>();
  if (!_currency) return;
  // Read first, so that the starting balance does not count as a rise.
  _shown = _currency->Bomb();
  _currency->OnBombUpdate().Subscribe(ENGINE_ACTION(&BalancePulse::HandleBombUpdate));
}

void BalancePulse::HandleBombUpdate(double money) {
  if (money > _shown) _pop.Play();
  // Kept on a fall too: after 100, 40, a 41 pulses.
  _shown = money;
}

void BalancePulse::Update() {
  if (!_pop.IsPlaying()) return;
  const float factor = _pop.Advance(Engine::Time::GetDeltaTime());
  GetTransform().SetLocalScale({factor, factor, 1.0f});
}

void BalancePulse::OnDestroy() {
  if (_currency) _currency->OnBombUpdate().Unsubscribe(ENGINE_ACTION(&BalancePulse::HandleBombUpdate));
}

}  // namespace App::Scripts::UI
