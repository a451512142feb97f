#include "game/hud/balance_pulse.h"

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(BalancePulse)

void BalancePulse::Awake() {
  _pop = Pop(_amount, _duration);
  if (auto* label = _label.Get()) _labelColor = label->GetColor();
  _currency = GetService<Services::Currency::ICurrencyService>();
  if (!_currency) return;
  _shown = _currency->Bomb();
  _currency->OnBombUpdate().Subscribe(ENGINE_ACTION(&BalancePulse::HandleBombUpdate));
}

void BalancePulse::HandleBombUpdate(double money) {
  if (money > _shown) _pop.Play();
  _shown = money;
}

void BalancePulse::Update() {
  if (!_pop.IsPlaying()) return;
  const float factor = _pop.Advance(Engine::Time::GetDeltaTime());
  GetTransform().SetLocalScale({factor, factor, 1.0f});
  Show();
}

void BalancePulse::Show() {
  Engine::Text* label = _label.Get();
  if (label == nullptr) return;
  const float t = _pop.Height();
  const Engine::Color& a = _labelColor;
  const Engine::Color& b = _flashColor;
  label->SetColor({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

void BalancePulse::OnDestroy() {
  if (_currency) _currency->OnBombUpdate().Unsubscribe(ENGINE_ACTION(&BalancePulse::HandleBombUpdate));
}

}  // namespace App::Scripts::UI
