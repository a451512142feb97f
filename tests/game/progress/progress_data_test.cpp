#include "game/progress/progress_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/serialization/json_extensions.h"

namespace App::Testing {
namespace {

using Kivo::Extensions::JsonExtensions;
using Scripts::Data::SkillId;
using Scripts::Progress::ProgressData;

TEST(ProgressDataTest, IsStoredAsCompactJsonWithSkillIdsAsNumbers) {
  const ProgressData progress{600, 1250.5, {{SkillId::Skill2, 3}, {SkillId::Skill20, 1}}};
  EXPECT_EQ(JsonExtensions::ToJson(progress),
            R"({"PlayTimeSec":600,"Bomb":1250.5,"Skills":[{"SkillId":2,"Level":3},{"SkillId":20,"Level":1}]})");
  EXPECT_EQ(JsonExtensions::ToJson(ProgressData{}), R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})");
}

TEST(ProgressDataTest, EveryBalanceReadsBackAsTheSameDouble) {
  const double balances[] = {0.1 + 0.2,
                             1e15 + 0.5,
                             123456789.123456789,
                             1e300,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             -0.0,
                             std::nextafter(1.0, 2.0)};
  for (const double bomb : balances) {
    const ProgressData progress{std::numeric_limits<std::int64_t>::max(), bomb, {}};
    const auto read = JsonExtensions::FromJson<ProgressData>(JsonExtensions::ToJson(progress));
    EXPECT_EQ(read.Bomb, bomb) << JsonExtensions::ToJson(progress);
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
    EXPECT_EQ(read.PlayTimeSec, 0) << test.Json;
    EXPECT_TRUE(read.Skills.empty()) << test.Json;
  }
}

}  // namespace
}  // namespace App::Testing
