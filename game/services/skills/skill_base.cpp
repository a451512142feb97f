#include "game/services/skills/skill_base.h"

#include <cmath>

#include "game/data/constants.h"
#include "game/progress/skill_data.h"

namespace App::Scripts::Services::Skills {

SkillBase::SkillBase(const StaticData::SkillStaticData& staticData, std::int32_t level, Engine::Action<> calculate)
    : _price(staticData.Price),
      _calculate(std::move(calculate)),
      _skillId(staticData.SkillId),
      _level(level),
      _icon(staticData.Icon),
      _audio(staticData.Audio) {}

// At the highest level the skill stays there, and nothing has changed to calculate.
void SkillBase::AddLevel() {
  if (_level >= Progress::SkillData::MaxLevel) return;
  ++_level;
  if (_calculate) _calculate();
}

double SkillBase::GetPrice() const { return _price * std::pow(Data::Constants::SkillPriceMultiplier, _level); }

}  // namespace App::Scripts::Services::Skills
