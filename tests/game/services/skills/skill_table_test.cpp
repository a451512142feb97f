/*
 * Checks that the skill table and the SkillType enum match one to one, and that each row can turn
 * a catalogue record into a working skill. Records are created from the row's class name, as a
 * catalogue file would do it, then handed to the row's maker.
 */
#include "game/services/skills/skill_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/enum.h"
#include "engine/serialization/json.h"

namespace App::Testing {
namespace {

using Scripts::Data::SkillType;
using Scripts::Services::Skills::SkillRow;
using Scripts::Services::Skills::SkillTable;
using Scripts::Services::StaticData::SkillStaticData;

// A record of the row's class as a catalogue file naming it with "$type" reads.
std::shared_ptr<const SkillStaticData> RecordOf(const SkillRow& row) {
  // A class name that yields some other kind of record gives null here, which the caller asserts
  // against.
  return std::dynamic_pointer_cast<const SkillStaticData>(
      Engine::DataAssetTypes::Create(row.RecordClass, Engine::Json{{"SkillType", Engine::ToString(row.Type)}}));
}

// A kind added to SkillType without its row fails here rather than in the shop.
TEST(SkillTableTest, EveryKindOfSkillHasOneRowAndNoneHasNone) {
  EXPECT_EQ(SkillTable::Find(SkillType::None), nullptr);
  EXPECT_EQ(SkillTable::Find(static_cast<SkillType>(42)), nullptr);
  std::set<SkillType> keys;
  for (const SkillRow& row : SkillTable::Rows())
    EXPECT_TRUE(keys.insert(row.Type).second) << Engine::ToString(row.Type);
  for (const SkillType type : Engine::EnumValues<SkillType>()) {
    if (type == SkillType::None) continue;
    const SkillRow* row = SkillTable::Find(type);
    ASSERT_NE(row, nullptr) << Engine::ToString(type);
    EXPECT_EQ(row->Type, type);
  }
  // One less for None. With each other kind found above, equal sizes leave no room for a stray
  // row.
  EXPECT_EQ(keys.size(), Engine::EnumValues<SkillType>().size() - 1);
}

TEST(SkillTableTest, EachRowsRecordReadsFromACatalogueFileAndMakesASkillOfItsRowAtTheGivenLevel) {
  for (const SkillRow& row : SkillTable::Rows()) {
    const auto record = RecordOf(row);
    ASSERT_NE(record, nullptr) << row.RecordClass;
    const auto skill = row.Make(record, 3, {});
    ASSERT_NE(skill, nullptr) << row.RecordClass;
    EXPECT_EQ(skill->Level(), 3);
    // Compares addresses: the skill must lead back to the very row that made it.
    EXPECT_EQ(SkillTable::RowOf(*skill), &row);
  }
}

}  // namespace
}  // namespace App::Testing
