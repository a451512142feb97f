/*
 * Tests the random service by drawing many times and looking at the set of results, and by
 * comparing its log lines with the values returned. Make writes a settings asset and builds a
 * service from it with a fixed seed, so a run repeats exactly. Debug in the settings decides
 * whether results are logged: tests that draw in bulk turn it off, while tests of the log text
 * leave it on. Because Make also empties the captured log, a test sees just the lines written
 * after construction.
 */
#include "device/random/random_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>
#include <set>

#include "engine/os/random.h"
#include "engine/resources/resources.h"
#include "persistence/conversions/invariant_text.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::Random::RandomService;
using Services::Random::RandomSettings;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::SizeIs;

// A GUID in lower case: the third group must begin with 4, the version, and the fourth with 8, 9,
// a or b, the variant.
const std::regex kUid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

class RandomServiceTest : public FrameworkFixture {
 protected:
  void SetUp() override { StartApplication(); }

  std::unique_ptr<RandomService> Make(std::string_view settings = R"({"Debug": true})", std::uint64_t seed = 42) {
    WriteResource("Kivo/RandomSettings.json", settings);
    // A test may call Make more than once with different settings. Unloading before the service is
    // built keeps an asset loaded earlier from being served in place of the text just written.
    Engine::Resources::UnloadAll();
    auto random = std::make_unique<RandomService>(seed);
    Captured().Clear();
    return random;
  }

  // What `draw` gives over many draws.
  template <class T>
  std::set<T> Draws(const std::function<T()>& draw, int times = 400) {
    // Repeated values collapse, so the set shows which results can occur and its size counts the
    // distinct ones. With the default 400 draws a handful of possible values will practically all
    // turn up.
    std::set<T> seen;
    for (int i = 0; i < times; ++i) seen.insert(draw());
    return seen;
  }
};

TEST_F(RandomServiceTest, DrawsStayInsideTheirRanges) {
  auto random = Make(R"({"Debug": false})");
  const auto ints = Draws<int>([&] { return random->GetRange(-3, 4); });
  // The upper end of an integer range is excluded, so -3 to 4 gives -3 through 3. The strict
  // variant includes both ends: 0 and 1 give both values there but only 0 here. When both ends are
  // equal, either variant returns that value.
  EXPECT_EQ(ints, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(Draws<int>([&] { return random->GetRange(0, 1); }), std::set<int>{0});
  EXPECT_EQ(Draws<int>([&] { return random->GetRange(5, 5); }), std::set<int>{5});
  EXPECT_EQ(Draws<int>([&] { return random->GetRangeWithStrict(0, 1); }), (std::set<int>{0, 1}));
  EXPECT_EQ(Draws<int>([&] { return random->GetRangeWithStrict(7, 7); }), std::set<int>{7});
  // At least 300 different values in 400 draws rules out a float drawn from a few coarse steps.
  EXPECT_THAT(Draws<float>([&] { return random->GetRange(-1.5f, 2.5f); }),
              AllOf(SizeIs(Ge(300u)), Each(AllOf(Ge(-1.5f), Lt(2.5f)))));
  EXPECT_THAT(Draws<double>([&] { return random->GetRange(10.0, 10.5); }), Each(AllOf(Ge(10.0), Lt(10.5))));
  // The vector overload reads x as the lower end and y as the excluded upper end.
  EXPECT_THAT(Draws<float>([&] { return random->GetRange(Engine::Vector2(90, 180)); }),
              Each(AllOf(Ge(90.0f), Lt(180.0f))));
  EXPECT_THAT(Draws<float>([&] { return random->GetAngle(0, 360); }), Each(AllOf(Ge(0.0f), Lt(360.0f))));
}

TEST_F(RandomServiceTest, TheWidestStrictRangeDrawsWithoutOverflow) {
  auto random = Make(R"({"Debug": false})");
  const auto draws = Draws<int>(
      [&] { return random->GetRangeWithStrict(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); });
  // The range holds 2^32 values, more than an int can count, so its width must be computed in a
  // wider type. Among 400 draws from so many values repeats are very rare, whereas an overflowing
  // width would be likely to leave far fewer different results.
  EXPECT_GT(draws.size(), 390u);
}

TEST_F(RandomServiceTest, AWeightedFlipIsTrueWhenTheDrawIsAtMostTheValue) {
  auto random = Make(R"({"Debug": false})");
  // The draw is an integer between both ends inclusive, and the flip is true when draw <= value.
  // For 1.5 of 1..2 a draw of 1 gives true and 2 gives false; for 0.99f even the smallest draw, 1,
  // is too large. The literals also choose between the int, float and double overloads.
  const struct {
    const char* Name;
    std::function<bool()> Flip;
    std::set<bool> Seen;
  } cases[] = {
      {"100 of 1..100", [&] { return random->GetBoolWithStrictByValue(100, 1, 100); }, {true}},
      {"0 of 1..100", [&] { return random->GetBoolWithStrictByValue(0, 1, 100); }, {false}},
      {"50 of 1..100", [&] { return random->GetBoolWithStrictByValue(50, 1, 100); }, {false, true}},
      {"0.99f of 1..2", [&] { return random->GetBoolWithStrictByValue(0.99f, 1, 2); }, {false}},
      {"1.0f of 1..1", [&] { return random->GetBoolWithStrictByValue(1.0f, 1, 1); }, {true}},
      {"1.5 of 1..2", [&] { return random->GetBoolWithStrictByValue(1.5, 1, 2); }, {false, true}},
      {"2.0 of 1..2", [&] { return random->GetBoolWithStrictByValue(2.0, 1, 2); }, {true}},
      {"a fair coin", [&] { return random->GetBool(); }, {false, true}},
  };
  for (const auto& test : cases) EXPECT_EQ(Draws<bool>(test.Flip), test.Seen) << test.Name;
}

TEST_F(RandomServiceTest, TheSameSeedDrawsTheSameSequence) {
  const auto sequence = [&](std::uint64_t seed) {
    auto random = Make(R"({"Debug": false})", seed);
    std::vector<std::string> drawn;
    for (int i = 0; i < 20; ++i) {
      // C++ leaves the evaluation order of these arguments open, so the draws may be made in
      // another order than they are written. Both sequences come from this same call, which makes
      // them comparable with each other but not with fixed expected values.
      drawn.push_back(fmt::format("{} {} {} {} {} {}", random->GetRange(0, 1000), random->GetRange(0.0f, 1.0f),
                                  random->GetRange(-1.0, 1.0), random->GetBool(), random->GetName(6),
                                  random->GetNicknameFromList()));
    }
    return drawn;
  };
  EXPECT_EQ(sequence(7), sequence(7));
  EXPECT_NE(sequence(7), sequence(8));
}

TEST_F(RandomServiceTest, WithoutASeedTheEngineStreamDecides) {
  const auto first = [&](std::int32_t engineSeed) {
    // The engine's stream has to be seeded before the service is constructed without a seed. The
    // wide range up to 2^30 makes it very unlikely that two different seeds give the same first
    // number.
    Engine::Random::InitState(engineSeed);
    WriteResource("Kivo/RandomSettings.json", "{}");
    return RandomService().GetRange(0, 1 << 30);
  };
  EXPECT_EQ(first(3), first(3));
  EXPECT_NE(first(3), first(4));
}

TEST_F(RandomServiceTest, EveryResultIsWrittenWithWhatItWasDrawnFrom) {
  auto random = Make();
  const int integer = random->GetRange(0, 10);
  const int strict = random->GetRangeWithStrict(1, 6);
  const float real = random->GetRange(0.5f, 1.5f);
  const bool coin = random->GetBool();
  // Four calls leave five lines, because GetBool first logs its strict draw from 0 and 1 and then
  // the boolean made from it.
  EXPECT_THAT(Captured().Lines(),
              ElementsAre(fmt::format("Random result '{0}', range '0, 10'", integer),
                          fmt::format("Random result '{0}', strict range '1, 6'", strict),
                          fmt::format("Random result '{0}', range '0.5, 1.5'", Extensions::FormatInvariant(real)),
                          HasSubstr("', strict range '0, 1'"),
                          fmt::format("Random result '{0}', strict range 'TRUE, FALSE'", coin ? "True" : "False")));
  Captured().Clear();
  const bool weighted = random->GetBoolWithStrictByValue(2.5, 1, 4);
  const auto lines = Captured().Lines();
  ASSERT_THAT(lines, SizeIs(2));
  // The integer behind a weighted flip is visible only in the log, so it is cut out of the first
  // line; stoi stops at the closing quote. A draw of 2 must then give "True" and '2 <= 2.5', a
  // draw of 3 "False".
  const int drawn = std::stoi(lines[0].substr(std::string("Random result '").size()));
  EXPECT_EQ(lines[1],
            fmt::format("Random result '{0}', random <= value '{1} <= 2.5'", weighted ? "True" : "False", drawn));
  EXPECT_EQ(weighted, drawn <= 2.5);
}

TEST_F(RandomServiceTest, NamesAreDrawnCharacterByCharacterFromTheAlphabet) {
  auto random = Make();
  const std::string name = random->GetName(8);
  ASSERT_EQ(name.size(), 8u);
  EXPECT_TRUE(
      std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
  // Eight lines for the single characters and one for the finished name.
  EXPECT_THAT(Captured().Lines(), SizeIs(9));
  EXPECT_EQ(Captured().Lines().back(), "Random result '" + name + "'");
  EXPECT_EQ(random->GetName(0), "");
  // A negative length adds nothing, just as zero does, and leaves the bare prefix.
  EXPECT_EQ(random->GetNameWithPrefix("Guest", -1), "Guest");
  EXPECT_THAT(random->GetNameWithPrefix("Guest", 3), ::testing::MatchesRegex("Guest[A-Za-z0-9]{3}"));

  // These letters take two bytes each in UTF-8. Two characters from an alphabet of two give 2 * 2
  // = 4 names; drawing single bytes instead would produce broken text outside this set.
  auto cyrillic = Make(R"({"Chars": "ЖЫ"})");
  EXPECT_THAT(Draws<std::string>([&] { return cyrillic->GetName(2); }),
              (std::set<std::string>{"ЖЖ", "ЖЫ", "ЫЖ", "ЫЫ"}));
}

TEST_F(RandomServiceTest, IdentifiersAreNewVersionFourGuidsAfterTheirPrefix) {
  auto random = Make();
  const std::string bare = random->GetUidWithPrefix("");
  EXPECT_TRUE(std::regex_match(bare, kUid)) << bare;
  EXPECT_NE(random->GetUid(), bare);
  const std::string prefixed = random->GetUidWithPrefix("Player-");
  // "Player-" is 7 characters long, so the identifier starts at index 7.
  EXPECT_TRUE(prefixed.starts_with("Player-") && std::regex_match(prefixed.substr(7), kUid)) << prefixed;
  // The second identifier was not kept, so its line is matched by its beginning only.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Random result '" + bare + "'", HasSubstr("Random result '"),
                                              "Random result '" + prefixed + "'"));
}

TEST_F(RandomServiceTest, PointsLieInsideTheirDiscOrBall) {
  auto random = Make(R"({"Debug": false})");
  for (int i = 0; i < 200; ++i) {
    // The small margin allows for float rounding of a point that lies right at the edge.
    EXPECT_LE(glm::length(random->GetInsideUnitCircle(3)), 3.0f + 1e-5f);
    EXPECT_LE(glm::length(random->GetInsideUnitSphere(0.5f)), 0.5f + 1e-5f);
  }
  auto logged = Make();
  const Engine::Vector2 point = logged->GetInsideUnitCircle(2);
  EXPECT_THAT(
      Captured().Lines(),
      ElementsAre(AllOf(::testing::StartsWith("Random result '" + Engine::ToString(point) + "', inside unit circle '("),
                        ::testing::EndsWith("', radius '2'"))));
}

TEST_F(RandomServiceTest, NicknamesComeFromTheList) {
  auto random = Make(R"({"Debug": true, "Nicknames": ["Solo"]})");
  EXPECT_EQ(random->GetNicknameFromList(), "Solo");
  // With one nickname the index is drawn from 0 to 1, upper end excluded, so it must be 0. The
  // index draw is logged before the name it selects.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Random result '0', range '0, 1'", "Random result 'Solo'"));
  const auto pool = RandomSettings::DefaultNicknames();
  auto defaults = Make(R"({"Debug": false})");
  // With 100 names and 2000 draws nearly every name should come up, so 90 leaves ample room while
  // still catching a draw that reaches only part of the list.
  EXPECT_THAT(Draws<std::string>([&] { return defaults->GetNicknameFromList(); }, 2000), SizeIs(Ge(90u)));
  EXPECT_THAT(pool, Contains(defaults->GetNicknameFromList()));
}

TEST_F(RandomServiceTest, TheDefaultPoolHoldsOneHundredDistinctGamerNamesInOrder) {
  const auto pool = RandomSettings::DefaultNicknames();
  ASSERT_THAT(pool, SizeIs(100));
  EXPECT_EQ(std::set<std::string>(pool.begin(), pool.end()).size(), 100u);
  // Plain string comparison: characters are ordered by their codes, so capitals sort before small
  // letters. A new name has to be inserted accordingly.
  EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
  for (const auto& name : pool) {
    EXPECT_THAT(name, ::testing::MatchesRegex("[A-Za-z0-9]{3,10}"));
    EXPECT_TRUE(std::any_of(name.begin(), name.end(), ::isupper) && std::any_of(name.begin(), name.end(), ::islower))
        << name;
  }
}

TEST_F(RandomServiceTest, AnEmptyAlphabetOrPoolIsReportedInsteadOfDrawnFrom) {
  auto random = Make(R"({"Chars": "", "Nicknames": []})");
  // Four characters are asked for but one error line is expected, so the empty alphabet is
  // reported per call and not per character.
  EXPECT_EQ(random->GetNameWithPrefix("Guest", 4), "Guest");
  EXPECT_EQ(random->GetNicknameFromList(), "");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("'Chars' of 'Kivo/RandomSettings' is empty"),
                          HasSubstr("'Nicknames' of 'Kivo/RandomSettings' is empty")));
}

TEST_F(RandomServiceTest, SettingsOfTheWrongTypesAreReportedAndTheDefaultsServe) {
  WriteResource("Kivo/RandomSettings.json", R"({"Debug": 1, "Chars": 62, "Nicknames": "Solo"})");
  // Built directly instead of through Make, which would clear the captured log and with it the
  // error lines that construction writes.
  RandomService random(1);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), Contains(HasSubstr("RandomSettings")));
  EXPECT_THAT(RandomSettings::DefaultNicknames(), Contains(random.GetNicknameFromList()));
  EXPECT_THAT(random.GetName(5), ::testing::MatchesRegex("[A-Za-z0-9]{5}"));
}

}  // namespace
}  // namespace Kivo::Testing
