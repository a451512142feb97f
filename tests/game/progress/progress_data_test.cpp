/*
 * Pins down how ProgressData is stored and what becomes of stored values that are out of range.
 * The first tests take it through JsonExtensions and back, where text and numbers have to match
 * exactly. BringIntoRange is then run on a table of cases; it corrects the data in place and
 * returns a list of what it changed. The last test ties the highest level to the price formula's
 * multiplier.
 */
#include "game/progress/progress_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/data/constants.h"
#include "persistence/serialization/json_extensions.h"

namespace App::Testing {
namespace {

using Kivo::Extensions::JsonExtensions;
using Kivo::Services::SaveLoad::OutOfRangeValue;
using Scripts::Data::SkillId;
using Scripts::Progress::ProgressData;
using Scripts::Progress::SkillData;

TEST(ProgressDataTest, IsStoredAsCompactJsonWithSkillIdsAsNumbers) {
  const ProgressData progress{600, 1250.5, {{SkillId::Skill2, 3}, {SkillId::Skill20, 1}}};
  // Compared character for character, so the names, the order of the fields and the lack of spaces
  // are all part of the format.
  EXPECT_EQ(JsonExtensions::ToJson(progress),
            R"({"PlayTimeSec":600,"Bomb":1250.5,"Skills":[{"SkillId":2,"Level":3},{"SkillId":20,"Level":1}]})");
  // An empty balance keeps its fraction, 0.0, while the play time is a plain 0.
  EXPECT_EQ(JsonExtensions::ToJson(ProgressData{}), R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})");
}

TEST(ProgressDataTest, EveryBalanceReadsBackAsTheSameDouble) {
  // Values that suffer when too few digits are written: 0.1 + 0.2 differs from 0.3 only in the
  // 17th digit, and nextafter gives the closest double above 1. 5e-324 and max() are the ends of
  // the positive range.
  const double balances[] = {0.1 + 0.2,
                             1e15 + 0.5,
                             123456789.123456789,
                             1e300,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             -0.0,
                             std::nextafter(1.0, 2.0)};
  for (const double bomb : balances) {
    // The largest int64 has no exact double, so a play time that passed through one would come
    // back changed.
    const ProgressData progress{std::numeric_limits<std::int64_t>::max(), bomb, {}};
    const auto read = JsonExtensions::FromJson<ProgressData>(JsonExtensions::ToJson(progress));
    EXPECT_EQ(read.Bomb, bomb) << JsonExtensions::ToJson(progress);
    // -0.0 == 0.0 holds, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(read.Bomb), std::signbit(bomb));
    EXPECT_EQ(read.PlayTimeSec, progress.PlayTimeSec);
  }
}

TEST(ProgressDataTest, ABalanceReadsInIntegerFractionAndExponentForm) {
  const struct {
    const char* Json;
    double Bomb;
  } cases[] = {{R"({"Bomb":12})", 12.0},
               {R"({"Bomb":12.25})", 12.25},
               {R"({"Bomb":1.5E+3})", 1500.0},
               {R"({"Bomb":25e-1})", 2.5},
               {R"({"Bomb":-3})", -3.0}};
  for (const auto& test : cases) {
    const auto read = JsonExtensions::FromJson<ProgressData>(test.Json);
    EXPECT_EQ(read.Bomb, test.Bomb) << test.Json;
    // Fields missing from the JSON keep their defaults, 0 and an empty list.
    EXPECT_EQ(read.PlayTimeSec, 0) << test.Json;
    EXPECT_TRUE(read.Skills.empty()) << test.Json;
  }
}

TEST(ProgressDataTest, ValuesNoPlayProducesAreBroughtIntoRangeAndListed) {
  // The limit itself is allowed: the first case keeps kMax, while kMax + 1 in the last one is cut
  // back to it.
  constexpr std::int32_t kMax = SkillData::MaxLevel;
  const std::string max = std::to_string(kMax);
  const struct {
    const char* Name;
    ProgressData Stored;
    ProgressData Taken;
    // Path, old value and new value as text: the play time, the balance, then the skills in list
    // order. The index is the position and not the id, so Skill3 is Skills[0] when it stands alone
    // and Skills[2] as the third entry. Values already in range add nothing.
    std::vector<OutOfRangeValue> Changed;
  } cases[] = {
      {"in range",
       {600, 12.5, {{SkillId::Skill1, 0}, {SkillId::Skill2, kMax}}},
       {600, 12.5, {{SkillId::Skill1, 0}, {SkillId::Skill2, kMax}}},
       {}},
      {"the largest play time", {INT64_MAX, 0, {}}, {INT64_MAX, 0, {}}, {}},
      {"the largest balance",
       {0, std::numeric_limits<double>::max(), {}},
       {0, std::numeric_limits<double>::max(), {}},
       {}},
      {"a negative level",
       {0, 0, {{SkillId::Skill3, -5}}},
       {0, 0, {{SkillId::Skill3, 0}}},
       {{"Skills[0].Level", "-5", "0"}}},
      {"the lowest level",
       {0, 0, {{SkillId::Skill1, 2}, {SkillId::Skill2, INT32_MIN}}},
       {0, 0, {{SkillId::Skill1, 2}, {SkillId::Skill2, 0}}},
       {{"Skills[1].Level", "-2147483648", "0"}}},
      {"the highest level",
       {0, 0, {{SkillId::Skill1, INT32_MAX}}},
       {0, 0, {{SkillId::Skill1, kMax}}},
       {{"Skills[0].Level", "2147483647", max}}},
      {"a million levels",
       {0, 0, {{SkillId::Skill1, 1'000'000}}},
       {0, 0, {{SkillId::Skill1, kMax}}},
       {{"Skills[0].Level", "1000000", max}}},
      {"a negative balance", {0, -1e9, {}}, {0, 0, {}}, {{"Bomb", "-1000000000", "0"}}},
      {"a negative play time", {-5, 0, {}}, {0, 0, {}}, {{"PlayTimeSec", "-5", "0"}}},
      {"every field",
       {-1, -0.5, {{SkillId::Skill1, -1}, {SkillId::Skill2, 1}, {SkillId::Skill3, kMax + 1}}},
       {0, 0, {{SkillId::Skill1, 0}, {SkillId::Skill2, 1}, {SkillId::Skill3, kMax}}},
       {{"PlayTimeSec", "-1", "0"},
        {"Bomb", "-0.5", "0"},
        {"Skills[0].Level", "-1", "0"},
        {"Skills[2].Level", std::to_string(kMax + 1), max}}},
  };
  for (const auto& test : cases) {
    // A copy, because BringIntoRange changes its argument and the table is const.
    ProgressData progress = test.Stored;
    EXPECT_EQ(BringIntoRange(progress), test.Changed) << test.Name;
    EXPECT_EQ(progress, test.Taken) << test.Name;
  }
}

// The stated highest level is where 1.3 to the power of the level stops being finite.
TEST(ProgressDataTest, TheHighestLevelIsTheFirstWithoutAFinitePrice) {
  // The two checks enclose the limit from both sides. With 1.3 the largest double is reached at a
  // power of about 2705.3, so 2705 is still finite and 2706 is not; a different multiplier needs a
  // different MaxLevel.
  EXPECT_TRUE(std::isfinite(std::pow(Scripts::Data::Constants::SkillPriceMultiplier, SkillData::MaxLevel - 1)));
  EXPECT_FALSE(std::isfinite(std::pow(Scripts::Data::Constants::SkillPriceMultiplier, SkillData::MaxLevel)));
}

}  // namespace
}  // namespace App::Testing
