#pragma once

// A walking enemy. Once constructed it walks left at its record's Speed, a little off
// its spawn point, until a bomb or a blast kills it (it pays BombPerZorbel, shows a
// floating text and leaves its _deathEffect where it was) or its _lifeTime runs out (it
// pays nothing and simply goes).
//
//   {"$type": "EnemyController", "_lifeTime": 5, "_textTemplate": "Prefabs/Game/FloatingText",
//    "_spawnText": {"$ref": "TextSpawn"}, "_deathEffect": "Prefabs/Game/ZorbelPoof"}

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/object_template.h"
#include "engine/scene/transform.h"
#include "framework/factory/i_factory_service.h"
#include "framework/services/mono_kivo.h"
#include "game/enemies/text_zorbla.h"
#include "game/services/currency/i_currency_service.h"
#include "game/static_data/records/enemy_static_data.h"

namespace App::Scripts::Enemies {

class EnemyController final : public Kivo::Services::MonoKivo {
 public:
  // Called by the spawner right after the copy is created; `staticData` outlives it.
  void Construct(const Services::StaticData::EnemyStaticData& staticData);
  // Pays once: an enemy touched again before it is gone (by a bomb and its blast in the
  // same frame, or by two blasts) is already dead.
  void Kill();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Death();

  float _lifeTime = 5.0f;
  Engine::Prefab<TextZorbla> _textTemplate;
  Engine::Ref<Engine::Transform> _spawnText;
  // Removes itself (see BlastFlash); none: the enemy just vanishes.
  Engine::Prefab<> _deathEffect;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  std::shared_ptr<Kivo::Services::Factory::IFactoryService> _factory;
  const Services::StaticData::EnemyStaticData* _staticData = nullptr;

  ENGINE_FIELDS(_lifeTime, _textTemplate, _spawnText, _deathEffect)
};

}  // namespace App::Scripts::Enemies
