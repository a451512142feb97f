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
#include "persistence/save_load/out_of_range_value.h"

namespace App::Scripts::Progress {

struct ProgressData {
  // Total play time in seconds.
  std::int64_t PlayTimeSec = 0;
  // The bomb balance.
  double Bomb = 0.0;
  // In the order the skills service lists its skills.
  std::vector<SkillData> Skills;

  friend bool operator==(const ProgressData&, const ProgressData&) = default;
  // A stored record may hold what no play produces (edited by hand, or by another
  // program): play time and balance below 0, levels outside 0 to SkillData::MaxLevel.
  // Those values are brought to the nearest end of their range and listed.
  friend std::vector<Kivo::Services::SaveLoad::OutOfRangeValue> BringIntoRange(ProgressData& progress);

  ENGINE_FIELDS(PlayTimeSec, Bomb, Skills)
};

}  // namespace App::Scripts::Progress
