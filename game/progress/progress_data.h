#pragma once

// The game's saved progress, a value record. Stored as its compact JSON:
//
//   {"PlayTimeSec":600,"Bomb":1250.5,"Skills":[{"SkillId":1,"Level":3},...]}
//
// StatisticsService writes PlayTimeSec, CurrencyService Bomb and SkillsService Skills,
// in that order, at every save.

#include <cstdint>
#include <vector>

#include "engine/core/fields.h"
#include "game/progress/skill_data.h"

namespace App::Scripts::Progress {

struct ProgressData {
  // Total play time in seconds.
  std::int64_t PlayTimeSec = 0;
  // The bomb balance.
  double Bomb = 0.0;
  // In the order the skills service lists its skills.
  std::vector<SkillData> Skills;

  friend bool operator==(const ProgressData&, const ProgressData&) = default;

  ENGINE_FIELDS(PlayTimeSec, Bomb, Skills)
};

}  // namespace App::Scripts::Progress
