#pragma once

// The player's character. While Ready it shows a bomb in its hand; a press of the
// primary pointer that is not over the UI throws that bomb (a copy of _bombTemplate at
// the preview's place) and reloads for BombCooldown seconds. It also earns BombPerSec
// bombs every second, from the moment it is constructed. A press while it reloads throws
// nothing and is not kept for later; it is only told (OnTapWhileReloading), so that the
// character can show it heard.
//
//   {"$type": "PlayerController", "_bombPreview": {"$ref": "Hand/BombPreview"},
//    "_bombTemplate": "Prefabs/Game/Bomb"}

#include <memory>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/object_template.h"
#include "framework/factory/i_factory_service.h"
#include "framework/services/mono_kivo.h"
#include "game/combat/bomb.h"
#include "game/data/player_state.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"

namespace App::Scripts::Player {

class PlayerController final : public Kivo::Services::MonoKivo {
 public:
  // Called by the spawner right after the copy is created.
  void Construct();
  Data::PlayerState GetState() const { return _state; }
  // How far the reload has come: 0 at the throw, 1 once ready again.
  float GetReloadProgress() const;
  // Right after each throw.
  Engine::Event<>& OnThrow() { return _onThrow; }
  // A press outside the UI while reloading.
  Engine::Event<>& OnTapWhileReloading() { return _onTapWhileReloading; }

 protected:
  void Update() override;

 private:
  void TapUpdate();
  void CooldownUpdate();
  bool IsPointerOverUI() const;
  void SetState(Data::PlayerState state);
  void Throw();
  Engine::Routine Autofill();

  Engine::Ref<Engine::GameObject> _bombPreview;
  Engine::Prefab<Combat::Bomb> _bombTemplate;
  std::shared_ptr<Kivo::Services::Factory::IFactoryService> _factory;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  std::shared_ptr<Services::Skills::ISkillsService> _skills;
  Data::PlayerState _state = Data::PlayerState::Init;
  float _cooldownTimer = 0;
  // The reload the last throw started.
  float _cooldownLength = 0;
  Engine::Event<> _onThrow;
  Engine::Event<> _onTapWhileReloading;

  ENGINE_FIELDS(_bombPreview, _bombTemplate)
};

}  // namespace App::Scripts::Player
