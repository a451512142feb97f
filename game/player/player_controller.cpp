/*
 * A small state machine: Ready waits for a press, Attack throws and passes at once to Reloading,
 * and the cooldown leads back to Ready. State changes go through SetState, which also does the
 * work of entering a state. Income runs beside this in a coroutine. Construct must come first, as
 * it fetches the services and leaves Init, in which presses do nothing.
 */
#include "game/player/player_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "game/tally/run_tally.h"
#include "persistence/conversions/enum_extensions.h"

namespace App::Scripts::Player {

ENGINE_COMPONENT(PlayerController)

using Data::PlayerState;

void PlayerController::Construct() {
  _factory = GetService<Kivo::Services::Factory::IFactoryService>();
  _currency = GetService<Services::Currency::ICurrencyService>();
  _skills = GetService<Services::Skills::ISkillsService>();
  SetState(PlayerState::Ready);
  StartCoroutine(Autofill());
}

void PlayerController::Update() {
  // Presses come before the cooldown, so one in the very frame the reload ends still counts as
  // made while reloading. The frame of a throw also takes its time off the new cooldown.
  TapUpdate();
  CooldownUpdate();
}

void PlayerController::TapUpdate() {
  if (!Engine::Input::GetPrimaryPointerDown()) return;
  if (_state == PlayerState::Ready) {
    if (!IsPointerOverUI()) SetState(PlayerState::Attack);
  } else if (_state == PlayerState::Reloading && !IsPointerOverUI()) {
    _onTapWhileReloading.Invoke();
  }
}

float PlayerController::GetReloadProgress() const {
  // A cooldown of zero counts as finished, which also avoids dividing by it. With 0.5 s left of 2
  // s the result is 0.75.
  if (_state != PlayerState::Reloading || _cooldownLength <= 0) return 1.0f;
  return std::clamp(1.0f - _cooldownTimer / _cooldownLength, 0.0f, 1.0f);
}

void PlayerController::CooldownUpdate() {
  if (_state != PlayerState::Reloading) return;
  _cooldownTimer -= Engine::Time::GetDeltaTime();
  if (_cooldownTimer <= 0) SetState(PlayerState::Ready);
}

bool PlayerController::IsPointerOverUI() const {
  const Engine::EventSystem* events = Engine::EventSystem::GetCurrent();
  return events != nullptr && events->IsPointerOverGameObject();
}

void PlayerController::SetState(PlayerState state) {
  _state = state;
  switch (state) {
    case PlayerState::Init:
    case PlayerState::Reloading:
      break;
    case PlayerState::Ready:
      if (auto* preview = _bombPreview.Get()) preview->SetActive(true);
      break;
    case PlayerState::Attack:
      Throw();
      // The nested call completes the change, so subscribers to the throw already find the new
      // state and cooldown.
      SetState(PlayerState::Reloading);
      // Only now: nobody outside sees Attack.
      _onThrow.Invoke();
      break;
    default:
      Kivo::Extensions::EnumExtensions::ToEnumUnknown(state);
      break;
  }
}

void PlayerController::Throw() {
  Engine::GameObject* preview = _bombPreview.Get();
  if (preview != nullptr) preview->SetActive(false);
  _cooldownTimer = static_cast<float>(_skills ? _skills->BombCooldown() : 0.0);
  // Kept apart from the timer, which counts down, so progress is measured against the cooldown of
  // this throw even if an upgrade changes it meanwhile.
  _cooldownLength = _cooldownTimer;
  if (!_factory) return;
  // Without a preview the bomb leaves from the character itself.
  const Engine::Vector3 from = (preview != nullptr ? preview->GetTransform() : GetTransform()).GetPosition();
  _factory->Instantiate(_bombTemplate, from, Engine::IdentityRotation());
  Tally::RunTally::CountThrow();
}

Engine::Routine PlayerController::Autofill() {
  while (true) {
    // Pays before waiting, so the first income does not take a second to come. The rate is read
    // anew each round, and upgrades count from the next payment.
    if (_currency && _skills) _currency->AddBomb(_skills->BombPerSec());
    co_await Engine::WaitForSeconds(1.0f);
  }
}

}  // namespace App::Scripts::Player
