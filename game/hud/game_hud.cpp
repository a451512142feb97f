/*
 * Awake fetches the services and ties the balance text to the currency's event; Construct then
 * fills the shop from those same services, so it must run after Awake.
 */
#include "game/hud/game_hud.h"

#include "engine/core/event.h"
#include "engine/scene/component_registry.h"
#include "persistence/numbers/numbers_extensions.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(GameHUD)

void GameHUD::Awake() {
  WindowBase::Awake();
  _skills = GetService<Services::Skills::ISkillsService>();
  _factory = GetService<Kivo::Services::Factory::IFactoryService>();
  _currency = GetService<Services::Currency::ICurrencyService>();
  if (!_currency) return;
  _currency->OnBombUpdate().Subscribe(ENGINE_ACTION(&GameHUD::HandleBombUpdate));
  // The event tells only of later updates, so the current balance is shown by hand.
  HandleBombUpdate(_currency->Bomb());
}

void GameHUD::Construct() {
  Engine::Transform* content = _content.Get();
  if (!_skills || !_factory || content == nullptr) return;
  for (const auto& skill : _skills->Skills()) {
    // An item the factory could not create is skipped, and the others still appear.
    if (auto* item = _factory->Instantiate(_shopItemTemplate, *content)) item->Construct(skill);
  }
}

void GameHUD::HandleBombUpdate(double money) {
  if (auto* bomb = _bomb.Get()) bomb->SetText(Kivo::Extensions::NumbersExtensions::ToNumsFormat(money));
}

void GameHUD::OnDestroy() {
  // The service is shared and can outlive this window, so its event must not keep the handler.
  if (_currency) _currency->OnBombUpdate().Unsubscribe(ENGINE_ACTION(&GameHUD::HandleBombUpdate));
}

}  // namespace App::Scripts::UI
