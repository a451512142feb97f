#pragma once

#include "game/services/skills/skill_base.h"
#include "game/static_data/records/reset_game_static_data.h"

namespace App::Scripts::Services::Skills {

// Restarts the game from zero once the player confirms; it feeds no value.
class ResetGameSkill final : public TypedSkill<StaticData::ResetGameStaticData> {
 public:
  using TypedSkill::TypedSkill;
};

}  // namespace App::Scripts::Services::Skills
