/*
 * Checks how the skills service builds its list from the catalogue and the saved levels, derives
 * the bomb and spawn values from it, and writes the levels back. Tests write catalogue files and
 * settings first, because the services read them at start, and then start over a saved record.
 * Level changes go through the skills themselves, after which the service's derived values and the
 * next save are read. Table tests restart the services for each case while the resource files stay
 * on disk, so cases with different catalogues clear the folder themselves.
 */
#include "game/services/skills/skills_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/services/support/game_services_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Data::SkillId;
using Scripts::Progress::ProgressData;
using Scripts::Progress::SkillData;
using Scripts::Services::Skills::ISkill;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// These are JSON members without the enclosing braces: WriteSkill puts them after the id inside
// one object. Fields left out take the record's defaults.
constexpr const char* kPerSec = R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec")";
constexpr const char* kPerZorbel = R"("$type": "BombPerZorbelStaticData", "SkillType": "BombPerZorbel")";
constexpr const char* kRadius = R"("$type": "BombRadiusStaticData", "SkillType": "BombRadius")";
constexpr const char* kCooldown = R"("$type": "BombCooldownStaticData", "SkillType": "BombCooldown")";
constexpr const char* kSpawn = R"("$type": "ZorbelCooldownStaticData", "SkillType": "ZorbelCooldown")";
constexpr const char* kReset = R"("$type": "ResetGameStaticData", "SkillType": "ResetGame")";

ProgressData SavedLevels(std::vector<SkillData> levels) {
  ProgressData saved;
  saved.Skills = std::move(levels);
  return saved;
}

// Appends further members to a kind, for tests that depend on exact numbers rather than on
// defaults.
std::string With(const char* kind, const std::string& fields) { return std::string(kind) + ", " + fields; }

class SkillsServiceTest : public GameServicesFixture {
 protected:
  // Gives both bases the value 1. A test that needs others writes the settings again before it
  // starts the services.
  void SetUp() override { WriteSkillsSettings(1, 1); }

  // Keeps the service's own order, so comparisons cover the order of the skills as well as their
  // levels.
  std::vector<SkillData> Levels() {
    std::vector<SkillData> levels;
    for (const auto& skill : Skills().Skills()) levels.push_back({skill->SkillId(), skill->Level()});
    return levels;
  }
  // The id must belong to a skill that was built; one left out of the list can't be reached this
  // way.
  ISkill& Skill(SkillId id) {
    const auto& skills = Skills().Skills();
    const auto found = std::find_if(skills.begin(), skills.end(), [id](const auto& s) { return s->SkillId() == id; });
    EXPECT_NE(found, skills.end()) << Engine::ToString(id);
    return **found;
  }
};

TEST_F(SkillsServiceTest, AFirstStartTakesTheWholeCatalogueInIdOrderAtLevelZeroAndSavesItSo) {
  // Written out of order, so the ascending result can't come from the order in which the files
  // were made.
  WriteSkill("Skill3", kRadius);
  WriteSkill("Skill1", kPerSec);
  WriteSkill("Skill2", kPerZorbel);
  StartServices();
  EXPECT_THAT(Levels(),
              ElementsAre(SkillData{SkillId::Skill1, 0}, SkillData{SkillId::Skill2, 0}, SkillData{SkillId::Skill3, 0}));
  EXPECT_THAT(Saved().Skills,
              ElementsAre(SkillData{SkillId::Skill1, 0}, SkillData{SkillId::Skill2, 0}, SkillData{SkillId::Skill3, 0}));
}

// A content update's new upgrade reaches the players who have a save.
TEST_F(SkillsServiceTest, SavedLevelsKeepTheirOrderAndCatalogueSkillsTheSaveDoesNotNameJoinAtLevelZero) {
  // The last column is expected both in the running list and in the next save. Saved skills keep
  // their relative order, even 2 before 1, and new ones are fitted in around them: Skill3 lands
  // between Skill2 and Skill20, while Skill1 and Skill2 go ahead of a saved Skill3.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> catalogue;
    std::vector<SkillData> saved;
    std::vector<SkillData> built;
  } cases[] = {
      {"the saved order stands",
       {{"Skill1", kPerSec}, {"Skill2", kPerZorbel}},
       {{SkillId::Skill2, 3}, {SkillId::Skill1, 1}},
       {{SkillId::Skill2, 3}, {SkillId::Skill1, 1}}},
      {"a new skill after the saved ones",
       {{"Skill1", kPerSec}, {"Skill2", kPerZorbel}, {"Skill5", kSpawn}},
       {{SkillId::Skill2, 3}, {SkillId::Skill1, 1}},
       {{SkillId::Skill2, 3}, {SkillId::Skill1, 1}, {SkillId::Skill5, 0}}},
      {"a new skill before the reset skill",
       {{"Skill1", kPerSec}, {"Skill2", kPerZorbel}, {"Skill3", kRadius}, {"Skill20", kReset}},
       {{SkillId::Skill1, 4}, {SkillId::Skill2, 2}, {SkillId::Skill20, 1}},
       {{SkillId::Skill1, 4}, {SkillId::Skill2, 2}, {SkillId::Skill3, 0}, {SkillId::Skill20, 1}}},
      {"new skills before the saved one",
       {{"Skill1", kPerSec}, {"Skill2", kPerZorbel}, {"Skill3", kRadius}},
       {{SkillId::Skill3, 1}},
       {{SkillId::Skill1, 0}, {SkillId::Skill2, 0}, {SkillId::Skill3, 1}}},
  };
  for (const auto& test : cases) {
    Restart();
    // Skill files of the previous case would otherwise join this one at level zero and lengthen
    // the list.
    std::filesystem::remove_all(ResourcesRoot() / "Services" / "SkillStaticData");
    for (const auto& [id, fields] : test.catalogue) WriteSkill(id, fields);
    StartServices(SavedLevels(test.saved));
    EXPECT_EQ(Levels(), test.built) << test.name;
    EXPECT_EQ(Saved().Skills, test.built) << test.name;
  }
}

TEST_F(SkillsServiceTest, TheDerivedValuesAreTheBasesPlusTheSumsOfTheirSkills) {
  // Linear skills add level times amount to the base: 1 + 4 * 0.5 = 3 bombs per second, 1 + 2 *
  // 2.5 = 6 per kill. Radius and the two cooldowns have no base in the settings, so they are 0
  // without a skill. A curve counts from level 0 on, which is why two unsaved cooldown skills
  // starting at 1 give 2.
  const struct {
    const char* name;
    int bombPerSec;
    int bombPerZorbel;
    std::vector<std::pair<const char*, std::string>> catalogue;
    std::vector<SkillData> saved;
    double perSec, perZorbel, radius, cooldown, spawn;
  } cases[] = {
      {"bases alone", 1, 1, {{"Skill1", With(kPerSec, R"("BombPerSec": 2)")}}, {}, 1, 1, 0, 0, 0},
      {"bombs per second",
       1,
       2,
       {{"Skill1", With(kPerSec, R"("BombPerSec": 0.5)")}},
       {{SkillId::Skill1, 4}},
       3,
       2,
       0,
       0,
       0},
      {"bombs per kill",
       0,
       1,
       {{"Skill2", With(kPerZorbel, R"("BombPerZorbel": 2.5)")}},
       {{SkillId::Skill2, 2}},
       0,
       6,
       0,
       0,
       0},
      {"two cooldown skills add their curves",
       1,
       1,
       {{"Skill4", With(kCooldown, R"("StartValue": 1, "MinValue": 0.1)")},
        {"Skill6", With(kCooldown, R"("StartValue": 1, "MinValue": 0.1)")}},
       {},
       1,
       1,
       0,
       2,
       0},
      {"one of each curve at level 1",
       1,
       1,
       {{"Skill3", kRadius}, {"Skill4", kCooldown}, {"Skill5", kSpawn}},
       {{SkillId::Skill3, 1}, {SkillId::Skill4, 1}, {SkillId::Skill5, 1}},
       1,
       1,
       0.165,
       0.91,
       1.21},
      {"the reset skill adds nothing", 1, 1, {{"Skill20", kReset}}, {{SkillId::Skill20, 5}}, 1, 1, 0, 0, 0},
  };
  for (const auto& test : cases) {
    Restart();
    std::filesystem::remove_all(ResourcesRoot() / "Services" / "SkillStaticData");
    // Must come before the start, since the bases are loaded with the settings.
    WriteSkillsSettings(test.bombPerSec, test.bombPerZorbel);
    for (const auto& [id, fields] : test.catalogue) WriteSkill(id, fields);
    StartServices(SavedLevels(test.saved));
    EXPECT_DOUBLE_EQ(Skills().BombPerSec(), test.perSec) << test.name;
    EXPECT_DOUBLE_EQ(Skills().BombPerZorbel(), test.perZorbel) << test.name;
    // The curve values carry the rounding of single-precision parameters, so they get a wider
    // margin than the sums above.
    EXPECT_NEAR(Skills().BombRadius(), test.radius, 1e-6) << test.name;
    EXPECT_NEAR(Skills().BombCooldown(), test.cooldown, 1e-6) << test.name;
    EXPECT_NEAR(Skills().ZorbelCooldown(), test.spawn, 1e-6) << test.name;
  }
}

TEST_F(SkillsServiceTest, TheCurvesApproachTheirLimitsFromSinglePrecisionParameters) {
  WriteSkill("Skill3", kRadius);
  WriteSkill("Skill4", kCooldown);
  WriteSkill("Skill5", kSpawn);
  // The expected numbers fit a gap to the limit that shrinks by a constant factor per level. For
  // the cooldown that is 0.1 + 0.9 * 0.9 = 0.91 at level 1, for the spawn 0.05 + 1.45 * 0.8 =
  // 1.21, and for the radius, which rises, 0.75 - 0.65 * 0.9 = 0.165. By level 200 the gap is too
  // small to see.
  const struct {
    int level;
    double radius, cooldown, spawn;
  } cases[] = {
      // At level 0 each curve is its single-precision start, widened.
      {0, static_cast<double>(0.1f), static_cast<double>(1.0f - 0.1f) + static_cast<double>(0.1f),
       static_cast<double>(1.5f - 0.05f) + static_cast<double>(0.05f)},
      {1, 0.165, 0.91, 1.21},
      {10, 0.5233, 0.4138, 0.2057},
      {200, 0.75, 0.1, 0.05},
  };
  for (const auto& test : cases) {
    Restart();
    StartServices(
        SavedLevels({{SkillId::Skill3, test.level}, {SkillId::Skill4, test.level}, {SkillId::Skill5, test.level}}));
    // Level 0 must match to the last bit, which fails if the parameters are held or subtracted in
    // double precision. The later rows are rounded to about four decimals, hence the margin.
    const double tolerance = test.level == 0 ? 0 : 1e-4;
    EXPECT_NEAR(Skills().BombRadius(), test.radius, tolerance) << "level " << test.level;
    EXPECT_NEAR(Skills().BombCooldown(), test.cooldown, tolerance) << "level " << test.level;
    EXPECT_NEAR(Skills().ZorbelCooldown(), test.spawn, tolerance) << "level " << test.level;
  }
}

TEST_F(SkillsServiceTest, ThePriceGrowsByThirtyPercentPerLevel) {
  WriteSkill("Skill1", With(kPerSec, R"("Price": 100)"));
  StartServices();
  ISkill& skill = Skill(SkillId::Skill1);
  // Each price is 1.3 times the one before: 100, 130, 169 and so on. The loop reads the price
  // before it adds the level, so the first entry belongs to level 0.
  const double prices[] = {100, 130, 169, 219.7, 285.61};
  for (const double price : prices) {
    EXPECT_NEAR(skill.GetPrice(), price, 1e-9) << "level " << skill.Level();
    skill.AddLevel();
  }
}

TEST_F(SkillsServiceTest, ALevelStopsWhereThePriceStopsBeingFinite) {
  WriteSkill("Skill1", With(kPerSec, R"("Price": 1, "BombPerSec": 1)"));
  // One level below the cap, where the price is still a finite double. The record's price is 1, so
  // the growth alone carries it past the range at the next level.
  StartServices(SavedLevels({{SkillId::Skill1, SkillData::MaxLevel - 1}}));
  ISkill& skill = Skill(SkillId::Skill1);
  EXPECT_TRUE(std::isfinite(skill.GetPrice()));
  skill.AddLevel();
  EXPECT_EQ(skill.Level(), SkillData::MaxLevel);
  EXPECT_FALSE(std::isfinite(skill.GetPrice())) << "no purchase goes beyond";
  // A further level at the cap is ignored, and the derived value below stays at the base of 1 plus
  // one bomb per level.
  skill.AddLevel();
  EXPECT_EQ(skill.Level(), SkillData::MaxLevel);
  EXPECT_DOUBLE_EQ(Skills().BombPerSec(), 1 + SkillData::MaxLevel);
}

TEST_F(SkillsServiceTest, BuyingALevelTakesEffectAtOnce) {
  WriteSkill("Skill1", With(kPerSec, R"("BombPerSec": 0.5)"));
  WriteSkill("Skill4", kCooldown);
  StartServices();
  Skill(SkillId::Skill1).AddLevel();
  Skill(SkillId::Skill4).AddLevel();
  // No restart or explicit recalculation stands between the purchase and this read: 1 + 1 * 0.5 =
  // 1.5.
  EXPECT_DOUBLE_EQ(Skills().BombPerSec(), 1.5);
  EXPECT_NEAR(Skills().BombCooldown(), 0.91, 1e-6);
  EXPECT_THAT(Saved().Skills, ElementsAre(SkillData{SkillId::Skill1, 1}, SkillData{SkillId::Skill4, 1}));
}

TEST_F(SkillsServiceTest, AResetSetsEveryLevelToZeroAndRecalculatesOnce) {
  // Debug output is switched on because the recalculation is counted by its log line.
  WriteSkillsSettings(1, 1, true);
  WriteSkill("Skill1", With(kPerSec, R"("BombPerSec": 1)"));
  WriteSkill("Skill20", kReset);
  StartServices(SavedLevels({{SkillId::Skill1, 6}, {SkillId::Skill20, 1}}));
  // Start-up logs lines too, so their number is noted and the lines after it are cut out below.
  const auto before = Captured().Lines().size();
  Skills().Reset();
  EXPECT_THAT(Levels(), ElementsAre(SkillData{SkillId::Skill1, 0}, SkillData{SkillId::Skill20, 0}));
  EXPECT_DOUBLE_EQ(Skills().BombPerSec(), 1);
  const auto lines = Captured().Lines();
  const std::vector<std::string> after(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
  // Two skills were reset but one line appears, so the values are worked out once after the whole
  // list and not once per skill.
  EXPECT_THAT(after, ElementsAre(HasSubstr("Calculating skills")));
}

// A damaged or older catalogue must not cost the player the levels saved for it.
TEST_F(SkillsServiceTest, ASavedSkillThatCannotBeBuiltIsReportedLeftOutAndItsLevelKept) {
  WriteSkill("Skill1", kPerSec);
  // The record's class is not the one its type names.
  WriteSkill("Skill3", R"("$type": "BombPerSecStaticData", "SkillType": "BombRadius")");
  WriteSkill("Skill4", R"("$type": "BombCooldownStaticData", "SkillType": "None")");
  // Skill7 has no catalogue file, Skill3 has a record of the wrong class and Skill4 has no usable
  // type. Skill1 stands among them to show that a failed neighbour doesn't stop it from being
  // built.
  StartServices(SavedLevels({{SkillId::Skill7, 4}, {SkillId::Skill1, 2}, {SkillId::Skill3, 5}, {SkillId::Skill4, 1}}));
  EXPECT_THAT(Levels(), ElementsAre(SkillData{SkillId::Skill1, 2}));
  // One error for each skill left out, in the order of the save.
  EXPECT_THAT(Errors(),
              ElementsAre(HasSubstr("Not found static data by 'Skill7'"),
                          HasSubstr("Skill 'Skill3' of type 'BombRadius' has a 'BombPerSecStaticData' record instead "
                                    "of 'BombRadiusStaticData' and is left out"),
                          HasSubstr("Unknown type 'None' in enum 'SkillType'")));
  // Each in its saved place.
  EXPECT_THAT(Saved().Skills, ElementsAre(SkillData{SkillId::Skill7, 4}, SkillData{SkillId::Skill1, 2},
                                          SkillData{SkillId::Skill3, 5}, SkillData{SkillId::Skill4, 1}));
  // The reset also reaches the levels kept for skills that weren't built; otherwise they would
  // come back at their old level once the catalogue could supply them again.
  Skills().Reset();
  EXPECT_THAT(Saved().Skills, ElementsAre(SkillData{SkillId::Skill7, 0}, SkillData{SkillId::Skill1, 0},
                                          SkillData{SkillId::Skill3, 0}, SkillData{SkillId::Skill4, 0}));
}

TEST_F(SkillsServiceTest, AFirstStartLeavesOutCatalogueRecordsThatCannotBeBuilt) {
  WriteSkill("Skill1", kPerSec);
  WriteSkill("Skill2", R"("$type": "BombRadiusStaticData", "SkillType": "BombPerZorbel")");
  StartServices();
  EXPECT_THAT(Levels(), ElementsAre(SkillData{SkillId::Skill1, 0}));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Skill 'Skill2' of type 'BombPerZorbel'")));
  // Skill2 had no saved level to protect, so unlike a saved skill that can't be built it gets no
  // entry.
  EXPECT_THAT(Saved().Skills, ElementsAre(SkillData{SkillId::Skill1, 0}));
}

}  // namespace
}  // namespace App::Testing
