#pragma once

// The skill catalogue, "Services/SkillStaticData", holds records of its subclasses, one
// per kind of skill (the skill table's rows, game/services/skills/skill_table.cpp); each
// file names its class with "$type", and its SkillType names the same kind:
//
//   {"$type": "BombRadiusStaticData", "SkillId": 3, "SkillType": 3, "Price": 40,
//    "Icon": "Sprites/Bomb", "Audio": "Sounds/Click", "StartValue": 0.1, "MaxValue": 0.75}

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_json.h"
#include "game/data/skill_id.h"
#include "game/data/skill_type.h"

namespace App::Scripts::Services::StaticData {

struct SkillStaticData : Engine::DataAsset {
  Data::SkillId SkillId = Data::SkillId::None;
  Data::SkillType SkillType = Data::SkillType::None;
  // Shown in the shop.
  std::shared_ptr<Engine::Sprite> Icon;
  // Played on purchase.
  std::shared_ptr<Engine::AudioClip> Audio;
  // The price at level 0.
  double Price = 0.0;

  ENGINE_FIELDS(SkillId, SkillType, Icon, Audio, Price)
};

}  // namespace App::Scripts::Services::StaticData
