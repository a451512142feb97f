#pragma once

// One purchasable skill. Buying it costs GetPrice() and raises its level by one; its
// value at the current level feeds one of the skills service's derived values.
//
//   if (currency->SubBomb(skill->GetPrice())) skill->AddLevel();

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "game/data/skill_id.h"

namespace App::Scripts::Services::Skills {

class ISkill {
 public:
  virtual ~ISkill() = default;
  virtual Data::SkillId SkillId() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual const std::shared_ptr<Engine::Sprite>& Icon() const = 0;
  virtual const std::shared_ptr<Engine::AudioClip>& Audio() const = 0;
  // One level up, then the skill's callback (the recalculation, or the reset question);
  // nothing at Progress::SkillData::MaxLevel.
  virtual void AddLevel() = 0;
  // The price of the next level: the catalogue price times 1.3 per level bought.
  virtual double GetPrice() const = 0;
  virtual double GetSkillValue() const = 0;
  // Level 0, without the callback.
  virtual void Reset() = 0;
};

}  // namespace App::Scripts::Services::Skills
