/*
 * Draws the reload from the player's state: a refill object grows with the progress, and a press
 * refused meanwhile shakes it and shows a sign. Start records the template's scales, place and
 * colour, because later frames overwrite them and must compute from the originals. LateUpdate
 * follows the player's Update, so it shows this frame's state.
 */
#include "game/player/reload_indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Player {

ENGINE_COMPONENT(ReloadIndicator)

namespace {

// Swings of the shake per second.
constexpr float kShakeFrequency = 9.0f;

void SetActive(Engine::GameObject& object, bool active) {
  // Called in each LateUpdate, so it passes on real changes only.
  if (object.IsActiveSelf() != active) object.SetActive(active);
}

}  // namespace

void ReloadIndicator::Start() {
  // Begins as if a refusal had just run its full time.
  _refusedAge = _refusedTime;
  _player = GetComponent<PlayerController>();
  if (auto* player = _player.Get()) {
    player->OnTapWhileReloading().Subscribe(ENGINE_ACTION(&ReloadIndicator::HandleTapWhileReloading));
  }
  if (auto* refill = _refill.Get()) {
    _refillHome = refill->GetTransform().GetLocalPosition();
    _refillScale = refill->GetTransform().GetLocalScale();
  }
  if (auto* sign = _refusedSign.Get()) {
    _signScale = sign->GetTransform().GetLocalScale();
    if (const auto* renderer = sign->GetComponent<Engine::SpriteRenderer>()) _signColor = renderer->GetColor();
  }
  // Sets both objects for the idle state before the first LateUpdate.
  ShowRefill(1.0f);
  ShowRefusal();
}

void ReloadIndicator::LateUpdate() {
  _refusedAge += Engine::Time::GetDeltaTime();
  const PlayerController* player = _player.Get();
  ShowRefill(player != nullptr && player->GetState() == Data::PlayerState::Reloading ? player->GetReloadProgress()
                                                                                     : 1.0f);
  ShowRefusal();
}

void ReloadIndicator::ShowRefill(float progress) {
  Engine::GameObject* refill = _refill.Get();
  if (refill == nullptr) return;
  // Once ready the bomb in the hand (the controller's preview) is the real one.
  const bool reloading = progress < 1.0f;
  SetActive(*refill, reloading);
  if (!reloading) return;
  Engine::Transform& transform = refill->GetTransform();
  // Grows evenly from _startScale to the full size: from 0.4, half the reload gives 0.7.
  transform.SetLocalScale(_refillScale * (_startScale + (1.0f - _startScale) * progress));
  float swing = 0.0f;
  if (IsShowingRefusal()) {
    const float fading = 1.0f - _refusedAge / _refusedTime;
    // A sine that starts at zero, so the shake begins without a jump. Its reach shrinks evenly
    // over _refusedTime, and at half that time it is half of _refusedShake.
    swing = _refusedShake * fading * std::sin(2.0f * std::numbers::pi_v<float> * kShakeFrequency * _refusedAge);
  }
  transform.SetLocalPosition(_refillHome + Engine::Vector3(swing, 0.0f, 0.0f));
}

void ReloadIndicator::ShowRefusal() {
  Engine::GameObject* sign = _refusedSign.Get();
  if (sign == nullptr) return;
  SetActive(*sign, IsShowingRefusal());
  if (!IsShowingRefusal()) return;
  const float t = _refusedAge / _refusedTime;
  // Pops up in the first fifth, fades over the last half.
  const float grown = std::min(1.0f, t * 5.0f);
  // At t = 0.1 it is half grown, with a scale of 0.8; from t = 0.2 it keeps its full size.
  sign->GetTransform().SetLocalScale(_signScale * (0.6f + 0.4f * grown));
  if (auto* renderer = sign->GetComponent<Engine::SpriteRenderer>()) {
    Engine::Color color = _signColor;
    // Full until t = 0.5, then falling: 0.75 gives half. It multiplies the recorded alpha, so a
    // translucent sign stays so.
    color.a *= std::clamp(2.0f * (1.0f - t), 0.0f, 1.0f);
    renderer->SetColor(color);
  }
}

void ReloadIndicator::OnDestroy() {
  // The reference is looked up again, as the player may already be gone.
  if (auto* player = _player.Get()) {
    player->OnTapWhileReloading().Unsubscribe(ENGINE_ACTION(&ReloadIndicator::HandleTapWhileReloading));
  }
}

}  // namespace App::Scripts::Player
