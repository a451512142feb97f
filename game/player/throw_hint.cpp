/*
 * Shows a bobbing hint until the player throws for the first time. Awake hides it when the stored
 * flag is set; otherwise Start listens to the player's throw event and Update moves the object.
 * The first throw stores the flag, reports the step and hides the object.
 */
#include "game/player/throw_hint.h"

#include <cmath>
#include <numbers>

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Player {

ENGINE_COMPONENT(ThrowHint)

void ThrowHint::Awake() {
  _preferences = GetService<Kivo::Services::Preferences::IPreferencesService>();
  _statistics = GetService<Services::Statistics::IStatisticsService>();
  // Asked with HasKey first: loading a missing key would store the default.
  const bool thrown = _preferences && _preferences->HasKey(kThrownKey) && _preferences->LoadBool(kThrownKey, false);
  if (thrown) GetGameObject().SetActive(false);
}

void ThrowHint::Start() {
  // The resting place is kept because Update sets an absolute position from it, so the bobbing
  // never drifts.
  _home = GetTransform().GetLocalPosition();
  _player = GetGameObject().GetComponentInParent<PlayerController>();
  if (auto* player = _player.Get()) player->OnThrow().Subscribe(ENGINE_ACTION(&ThrowHint::HandleThrow));
}

void ThrowHint::Update() {
  _age += Engine::Time::GetDeltaTime();
  // At 1.2 bobs per second a swing takes about 0.83 s.
  const float lift = _bob * std::sin(2.0f * std::numbers::pi_v<float> * _bobsPerSecond * _age);
  GetTransform().SetLocalPosition(_home + Engine::Vector3(0.0f, lift, 0.0f));
}

void ThrowHint::HandleThrow() {
  if (auto* player = _player.Get()) player->OnThrow().Unsubscribe(ENGINE_ACTION(&ThrowHint::HandleThrow));
  if (_preferences) _preferences->SaveBool(kThrownKey, true);
  if (_statistics) _statistics->NewPlayerStep(Data::NewPlayerStep::Step_1);
  GetGameObject().SetActive(false);
}

void ThrowHint::OnDestroy() {
  // Covers a hint destroyed before any throw.
  if (auto* player = _player.Get()) player->OnThrow().Unsubscribe(ENGINE_ACTION(&ThrowHint::HandleThrow));
}

}  // namespace App::Scripts::Player
