#include "game/player/reload_indicator.h"

#include <cmath>
#include <numbers>

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Player {

ENGINE_COMPONENT(ReloadIndicator)

namespace {

// Swings of the shake per second.
constexpr float kShakeFrequency = 9.0f;

Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ReloadIndicator::Start() {
  _refusedAge = _refusedTime;
  _player = GetComponent<PlayerController>();
  if (auto* player = _player.Get()) {
    player->OnTapWhileReloading().Subscribe(ENGINE_ACTION(&ReloadIndicator::HandleTapWhileReloading));
  }
  if (auto* refill = _refill.Get()) {
    _renderer = refill->GetComponent<Engine::SpriteRenderer>();
    if (_renderer != nullptr) _color = _renderer->GetColor();
    _home = refill->GetTransform().GetLocalPosition();
    _homeScale = refill->GetTransform().GetLocalScale();
  }
  Show(1.0f);
}

void ReloadIndicator::LateUpdate() {
  _refusedAge += Engine::Time::GetDeltaTime();
  const PlayerController* player = _player.Get();
  Show(player != nullptr && player->GetState() == Data::PlayerState::Reloading ? player->GetReloadProgress() : 1.0f);
}

void ReloadIndicator::Show(float progress) {
  Engine::GameObject* refill = _refill.Get();
  if (refill == nullptr) return;
  // Once ready the bomb in the hand (the controller's preview) is the real one.
  const bool reloading = progress < 1.0f;
  if (refill->IsActiveSelf() != reloading) refill->SetActive(reloading);
  if (!reloading) return;
  Engine::Transform& transform = refill->GetTransform();
  transform.SetLocalScale(_homeScale * (_startScale + (1.0f - _startScale) * progress));
  float swing = 0.0f;
  float blush = 0.0f;
  if (IsShowingRefusal()) {
    const float fading = 1.0f - _refusedAge / _refusedTime;
    swing = _refusedShake * fading * std::sin(2.0f * std::numbers::pi_v<float> * kShakeFrequency * _refusedAge);
    blush = fading;
  }
  transform.SetLocalPosition(_home + Engine::Vector3(swing, 0.0f, 0.0f));
  if (_renderer != nullptr) _renderer->SetColor(Mix(_color, _refusedColor, blush));
}

void ReloadIndicator::OnDestroy() {
  if (auto* player = _player.Get()) {
    player->OnTapWhileReloading().Unsubscribe(ENGINE_ACTION(&ReloadIndicator::HandleTapWhileReloading));
  }
}

}  // namespace App::Scripts::Player
