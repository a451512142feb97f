#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/action.h"
#include "game/services/skills/i_skill.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::Skills {

// What every skill shares: its id, level, icon, sound and price growth. `calculate`,
// which may be empty, runs after every level bought.
class SkillBase : public ISkill {
 public:
  Data::SkillId SkillId() const final { return _skillId; }
  std::int32_t Level() const final { return _level; }
  const std::shared_ptr<Engine::Sprite>& Icon() const final { return _icon; }
  const std::shared_ptr<Engine::AudioClip>& Audio() const final { return _audio; }
  void AddLevel() override;
  double GetPrice() const override;
  void Reset() override { _level = 0; }
  double GetSkillValue() const override { return 0; }

 protected:
  SkillBase(const StaticData::SkillStaticData& staticData, std::int32_t level, Engine::Action<> calculate);

 private:
  double _price;
  Engine::Action<> _calculate;
  Data::SkillId _skillId;
  std::int32_t _level;
  std::shared_ptr<Engine::Sprite> _icon;
  std::shared_ptr<Engine::AudioClip> _audio;
};

// A skill that keeps its catalogue record as its own record class.
template <class TStaticData>
class TypedSkill : public SkillBase {
 public:
  using StaticDataType = TStaticData;

  TypedSkill(std::shared_ptr<const TStaticData> staticData, std::int32_t level, Engine::Action<> calculate)
      : SkillBase(*staticData, level, std::move(calculate)), _staticData(std::move(staticData)) {}

 protected:
  const std::shared_ptr<const TStaticData> _staticData;
};

}  // namespace App::Scripts::Services::Skills
