#pragma once

#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::StaticData {

// Restarts the game after a confirmation; no parameters.
struct ResetGameStaticData final : SkillStaticData {};

}  // namespace App::Scripts::Services::StaticData
