#pragma once

// The kinds of skill, one row each, keyed by SkillType. A row names the skill class that
// its SkillType chooses (and with it the record class, which catalogue files may then
// name with "$type"), the derived value that the skill's value adds to, and the callback
// run after each level bought. A new kind of skill is its record, its skill class and its
// row in skill_table.cpp; the skills service and the catalogue take it from there.
//
//   const SkillRow* row = SkillTable::Find(record->SkillType);
//   std::shared_ptr<ISkill> skill = row ? row->Make(record, level, callback) : nullptr;

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/action.h"
#include "engine/core/type_name.h"
#include "engine/resources/data_asset_types.h"
#include "game/data/skill_type.h"
#include "game/services/skills/i_skill.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::Skills {

// What a skill runs after each level bought: the recalculation, or the reset question.
enum class SkillCallback { Calculate, TryResetGame };

// The columns of a row after its key and class; a row names those it needs.
struct SkillColumns {
  // The derived value the skill's value adds to; None: none.
  Data::SkillType Feeds = Data::SkillType::None;
  SkillCallback Callback = SkillCallback::Calculate;
};

struct SkillRow {
  using Record = std::shared_ptr<const StaticData::SkillStaticData>;

  template <class TSkill>
  static SkillRow Of(Data::SkillType type, SkillColumns columns = {}) {
    using TStaticData = typename TSkill::StaticDataType;
    return SkillRow{.Type = type,
                    .SkillClass = typeid(TSkill),
                    .RecordClass = Engine::TypeName<TStaticData>(),
                    .RegisterRecord = &Engine::DataAssetTypes::Register<TStaticData>,
                    .Make = &MakeSkill<TSkill>,
                    .Feeds = columns.Feeds,
                    .Callback = columns.Callback};
  }

  Data::SkillType Type;
  std::type_index SkillClass;
  std::string_view RecordClass;
  bool (*RegisterRecord)();
  // A skill of the row's class over `record`; nullptr when the record is not of its class.
  std::shared_ptr<ISkill> (*Make)(const Record& record, std::int32_t level, Engine::Action<> callback);
  Data::SkillType Feeds;
  SkillCallback Callback;

 private:
  template <class TSkill>
  static std::shared_ptr<ISkill> MakeSkill(const Record& record, std::int32_t level, Engine::Action<> callback) {
    auto typed = std::dynamic_pointer_cast<const typename TSkill::StaticDataType>(record);
    if (!typed) return nullptr;
    return std::make_shared<TSkill>(std::move(typed), level, std::move(callback));
  }
};

class SkillTable {
 public:
  static std::span<const SkillRow> Rows();
  // The row of `type`; nullptr for None and for a value no row has.
  static const SkillRow* Find(Data::SkillType type);
  // The row of the class `skill` is of; nullptr for a skill of no row.
  static const SkillRow* RowOf(const ISkill& skill);
};

}  // namespace App::Scripts::Services::Skills
