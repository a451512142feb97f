/*
 * Holds the fixed table that ties a skill type to its class, record, fed value and callback. Find
 * searches it by type, to build a skill from a record, and RowOf by class, to learn what a built
 * skill feeds. During static initialization the same rows register their record classes.
 */
#include "game/services/skills/skill_table.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include "game/services/skills/bomb_cooldown_skill.h"
#include "game/services/skills/bomb_per_sec_skill.h"
#include "game/services/skills/bomb_per_zorbel_skill.h"
#include "game/services/skills/bomb_radius_skill.h"
#include "game/services/skills/reset_game_skill.h"
#include "game/services/skills/zorbel_cooldown_skill.h"

namespace App::Scripts::Services::Skills {

using Data::SkillType;

std::span<const SkillRow> SkillTable::Rows() {
  // Being local to the function, the array is built on the first call, which static initialization
  // below relies on; pointers to its rows stay valid afterwards.
  static const SkillRow rows[] = {
      SkillRow::Of<BombPerSecSkill>(SkillType::BombPerSec, {.Feeds = SkillType::BombPerSec}),
      SkillRow::Of<BombPerZorbelSkill>(SkillType::BombPerZorbel, {.Feeds = SkillType::BombPerZorbel}),
      SkillRow::Of<BombRadiusSkill>(SkillType::BombRadius, {.Feeds = SkillType::BombRadius}),
      SkillRow::Of<BombCooldownSkill>(SkillType::BombCooldown, {.Feeds = SkillType::BombCooldown}),
      SkillRow::Of<ZorbelCooldownSkill>(SkillType::ZorbelCooldown, {.Feeds = SkillType::ZorbelCooldown}),
      SkillRow::Of<ResetGameSkill>(SkillType::ResetGame, {.Callback = SkillCallback::TryResetGame}),
  };
  return rows;
}

const SkillRow* SkillTable::Find(SkillType type) {
  const auto rows = Rows();
  const auto found = std::find_if(rows.begin(), rows.end(), [type](const SkillRow& row) { return row.Type == type; });
  return found == rows.end() ? nullptr : &*found;
}

const SkillRow* SkillTable::RowOf(const ISkill& skill) {
  // Through the reference typeid yields the object's actual class, and the match is exact: a class
  // derived from a row's class finds no row.
  const std::type_index skillClass = typeid(skill);
  const auto rows = Rows();
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const SkillRow& row) { return row.SkillClass == skillClass; });
  return found == rows.end() ? nullptr : &*found;
}

namespace {

// Before any catalogue is read; a record class that two kinds share is registered once.
[[maybe_unused]] const bool kRecordsRegistered = [] {
  std::set<std::string_view> registered;
  for (const SkillRow& row : SkillTable::Rows()) {
    // The insert reports false for a name already seen, which skips the repeat.
    if (registered.insert(row.RecordClass).second) row.RegisterRecord();
  }
  return true;
}();

}  // namespace

}  // namespace App::Scripts::Services::Skills
