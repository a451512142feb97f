/*
 * Checks the conversion between C++ values and JSON text in both directions. Writing goes through
 * ToJsonValue and dump; reading goes through ParseJson and then FromJsonValue, which fills an
 * object that already exists, so what it held before matters. Records take part by listing their
 * members in ENGINE_FIELDS. Bad input raises JsonError, and small helpers turn the outcome into a
 * string so that tables of cases can compare it.
 */
#include "engine/serialization/json_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/math_types.h"

namespace Engine::Testing {
namespace {

// Clubs follows Spades and is therefore 5. The values differ from the positions in the list, so
// writing a position instead of a value would show.
ENGINE_ENUM(Suit, int, Hearts = 1, Spades = 4, Clubs)

struct Card {
  int Rank = 0;
  Suit CardSuit = Suit::Hearts;
  ENGINE_FIELDS(Rank, CardSuit)
};

struct Inner {
  std::string Label;
  double Weight = 0;
  ENGINE_FIELDS(Label, Weight)
};

struct Everything {
  bool Flag = false;
  std::int32_t Count = 0;
  std::int64_t Big = 0;
  float Ratio = 0;
  double Precise = 0;
  std::string Name;
  Suit Favourite = Suit::Hearts;
  std::vector<Card> Hand;
  Inner Nested;
  Vector2 Offset{0.0f};
  Vector3 Position{0.0f};
  Color Tint;
  Quaternion Turn = IdentityRotation();
  // The order here is the order of the members in the written text, which the round-trip test
  // compares exactly.
  ENGINE_FIELDS(Flag, Count, Big, Ratio, Precise, Name, Favourite, Hand, Nested, Offset, Position, Tint, Turn)
};

// Several values are picked to expose a lossy path. Big is the largest 64-bit integer, which a
// double cannot hold exactly; 0.1 + 0.2 needs 17 digits; Name holds a non-ASCII letter and quotes.
// The quaternion is given with w first, so the third argument, -0.5, is y.
Everything Filled() {
  Everything value;
  value.Flag = true;
  value.Count = -7;
  value.Big = 9223372036854775807;
  value.Ratio = 0.1f;
  value.Precise = 0.1 + 0.2;
  value.Name = "Zo\u00eb \"quoted\"";
  value.Favourite = Suit::Spades;
  value.Hand = {{12, Suit::Clubs}, {1, Suit::Hearts}};
  value.Nested = {"core", 2.5};
  value.Offset = {1.5f, -2.0f};
  value.Position = {0.1f, 0.2f, 0.3f};
  value.Tint = {1.0f, 0.5f, 0.25f, 0.0f};
  value.Turn = Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
  return value;
}

// Returns the message of a failed read. A read that succeeds gives "no error", so an expected
// failure that does not happen appears as a plain mismatch. Exceptions of other types are not
// caught and fail the test.
template <class T>
std::string ReadError(const std::string& text) {
  T value{};
  try {
    FromJsonValue(ParseJson(text), value);
  } catch (const JsonError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonCodecTest, ARecordOfEveryFieldKindRoundTripsThroughText) {
  const Everything original = Filled();
  const std::string text = ToJsonValue(original).dump();
  // Ratio must appear as 0.1; widened to a double first, it would print as 0.10000000149011612.
  // The enum is written as its number, and the non-ASCII letter is written as itself, without an
  // escape.
  EXPECT_EQ(text,
            "{\"Flag\":true,\"Count\":-7,\"Big\":9223372036854775807,\"Ratio\":0.1,\"Precise\":0.30000000000000004,"
            "\"Name\":\"Zo\u00eb \\\"quoted\\\"\",\"Favourite\":4,"
            "\"Hand\":[{\"Rank\":12,\"CardSuit\":5},{\"Rank\":1,\"CardSuit\":1}],"
            "\"Nested\":{\"Label\":\"core\",\"Weight\":2.5},\"Offset\":{\"x\":1.5,\"y\":-2.0},"
            "\"Position\":{\"x\":0.1,\"y\":0.2,\"z\":0.3},\"Tint\":{\"r\":1.0,\"g\":0.5,\"b\":0.25,\"a\":0.0},"
            "\"Turn\":{\"x\":0.5,\"y\":-0.5,\"z\":0.5,\"w\":0.5}}");

  Everything read;
  FromJsonValue(ParseJson(text), read);
  EXPECT_EQ(read.Flag, original.Flag);
  EXPECT_EQ(read.Count, original.Count);
  EXPECT_EQ(read.Big, original.Big);
  EXPECT_EQ(read.Ratio, original.Ratio);
  EXPECT_EQ(read.Precise, original.Precise);
  EXPECT_EQ(read.Name, original.Name);
  EXPECT_EQ(read.Favourite, original.Favourite);
  ASSERT_EQ(read.Hand.size(), 2u);
  EXPECT_EQ(read.Hand[0].Rank, 12);
  EXPECT_EQ(read.Hand[0].CardSuit, Suit::Clubs);
  EXPECT_EQ(read.Hand[1].CardSuit, Suit::Hearts);
  EXPECT_EQ(read.Nested.Label, "core");
  EXPECT_EQ(read.Nested.Weight, 2.5);
  EXPECT_EQ(read.Offset, original.Offset);
  EXPECT_EQ(read.Position, original.Position);
  EXPECT_EQ(read.Tint, original.Tint);
  EXPECT_EQ(read.Turn, original.Turn);
  // Writing the result again also covers what is not compared above, such as the rank of the
  // second card.
  EXPECT_EQ(ToJsonValue(read).dump(), text);
}

TEST(JsonCodecTest, MembersMissingFromTheJsonKeepTheirValuesAndUnknownMembersAreIgnored) {
  Everything value = Filled();
  // A nested record is merged member by member too: Weight goes from 2.5 to 9 while Label keeps
  // "core". Hand is not mentioned and keeps its two cards.
  FromJsonValue(ParseJson(R"({"Count": 3, "Unknown": [1, 2], "Nested": {"Weight": 9}})"), value);
  EXPECT_EQ(value.Count, 3);
  EXPECT_EQ(value.Nested.Weight, 9.0);
  EXPECT_EQ(value.Nested.Label, "core");
  EXPECT_EQ(value.Name, Filled().Name);
  EXPECT_EQ(value.Hand.size(), 2u);
}

struct EnumCase {
  std::string Json;
  std::optional<Suit> Expected;  // empty: an error
  friend void PrintTo(const EnumCase& c, std::ostream* out) { *out << c.Json; }
};

class EnumReadTest : public ::testing::TestWithParam<EnumCase> {};

TEST_P(EnumReadTest, ReadsFromANumberOrAnExactMemberName) {
  Suit value = Suit::Hearts;
  // Stays empty when the read throws. No case expects Hearts, the starting value, so a read that
  // did nothing cannot pass.
  std::optional<Suit> read;
  try {
    FromJsonValue(ParseJson(GetParam().Json), value);
    read = value;
  } catch (const JsonError&) {
  }
  EXPECT_EQ(read, GetParam().Expected);
}

// A number need not belong to a member: 99 is accepted as it is. It must be whole, so 4.0 passes
// and 4.5 does not. Names are matched with their case, so "spades" is an error.
INSTANTIATE_TEST_SUITE_P(Inputs, EnumReadTest,
                         ::testing::Values(EnumCase{"4", Suit::Spades}, EnumCase{"\"Spades\"", Suit::Spades},
                                           EnumCase{"5", Suit::Clubs}, EnumCase{"\"Clubs\"", Suit::Clubs},
                                           EnumCase{"4.0", Suit::Spades}, EnumCase{"99", static_cast<Suit>(99)},
                                           EnumCase{"\"spades\"", std::nullopt}, EnumCase{"\"Nope\"", std::nullopt},
                                           EnumCase{"true", std::nullopt}, EnumCase{"4.5", std::nullopt}));

struct FloatCase {
  float Value;
  std::string Text;
  friend void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.Text; }
};

class FloatWriteTest : public ::testing::TestWithParam<FloatCase> {};

// The comparison after reading back is exact, without a tolerance, because the text must lead to
// the very same float.
TEST_P(FloatWriteTest, WritesTheShortestTextThatReadsBackTheSameFloat) {
  const std::string text = ToJsonValue(GetParam().Value).dump();
  EXPECT_EQ(text, GetParam().Text);
  float read = 0;
  FromJsonValue(ParseJson(text), read);
  EXPECT_EQ(read, GetParam().Value);
}

// One third needs eight digits to be told from its neighbours. Whole values keep a ".0", and very
// small ones switch to an exponent.
INSTANTIATE_TEST_SUITE_P(Values, FloatWriteTest,
                         ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{0.2f, "0.2"}, FloatCase{-0.5f, "-0.5"},
                                           FloatCase{3.14159f, "3.14159"}, FloatCase{1.0f / 3.0f, "0.33333334"},
                                           FloatCase{100.0f, "100.0"}, FloatCase{16777216.0f, "16777216.0"},
                                           FloatCase{1.0e-6f, "1e-06"}));

// The defaults of 7 make a field that was left alone visible after a read.
struct NumberRecord {
  double Precise = 7;
  float Ratio = 7;
  ENGINE_FIELDS(Precise, Ratio)
};

// An infinity is written as the largest finite value of the field's own type, with its sign, so it
// reads back as that limit and not as infinity. NaN is written as null, and null leaves the target
// field unchanged.
TEST(JsonCodecTest, NumbersJsonCannotHoldAreWrittenSoTheyReadBack) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double Precise;
    float Ratio;
    std::string Text;
    double ReadPrecise;
    float ReadRatio;
  } cases[] = {
      {kInf, static_cast<float>(-kInf), R"({"Precise":1.7976931348623157e+308,"Ratio":-3.4028235e+38})",
       std::numeric_limits<double>::max(), std::numeric_limits<float>::lowest()},
      // NaN is no value: the field keeps what the record it is read into holds.
      {kNaN, static_cast<float>(kNaN), R"({"Precise":null,"Ratio":null})", 7, 7},
      {std::numeric_limits<double>::max(), std::numeric_limits<float>::max(),
       R"({"Precise":1.7976931348623157e+308,"Ratio":3.4028235e+38})", std::numeric_limits<double>::max(),
       std::numeric_limits<float>::max()},
  };
  for (const auto& test : cases) {
    const std::string text = ToJsonValue(NumberRecord{test.Precise, test.Ratio}).dump();
    EXPECT_EQ(text, test.Text);
    // A new record for each case, so the 7 expected after null comes from the defaults and not
    // from the case before.
    NumberRecord read;
    FromJsonValue(ParseJson(text), read);
    EXPECT_EQ(read.Precise, test.ReadPrecise) << text;
    EXPECT_EQ(read.Ratio, test.ReadRatio) << text;
  }
  // The shortest text of the largest float reads as a double a little above it.
  float largest = 0;
  // As a double this is above 3.4028234663852886e38, the exact maximum. A plain comparison with
  // that limit would refuse it, although it rounds to the maximum as a float.
  FromJsonValue(ParseJson("3.4028235e38"), largest);
  EXPECT_EQ(largest, std::numeric_limits<float>::max());
}

TEST(JsonCodecTest, ErrorsQuoteLongValuesCutShort) {
  const std::string huge(1 << 20, 'x');
  const std::string error = ReadError<Everything>(R"({"Count": ")" + huge + R"("})");
  // A string is cut after 80 characters of its content, and the closing quote is still added after
  // the dots.
  EXPECT_EQ(error, "'Count': expected an integer, found \"" + std::string(80, 'x') + "...\"");
  std::string ones = "1";
  for (int i = 0; i < 10000; ++i) ones += ",1";
  const std::string array = ReadError<Everything>(R"({"Flag": [)" + ones + "]}");
  // For other values the limit counts the written text: the bracket and 79 more characters make
  // 80, and no closing bracket follows.
  EXPECT_EQ(array, "'Flag': expected a boolean, found [" + ones.substr(0, 79) + "...");
}

struct ErrorCase {
  std::string Json;
  std::string Message;
  friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.Json; }
};

class FieldErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FieldErrorTest, AWrongMemberTypeNamesTheField) {
  EXPECT_EQ(ReadError<Everything>(GetParam().Json), GetParam().Message);
}

// Each level of nesting puts its field name in front, as in 'Nested': 'Weight'. An array element
// adds no index, so the second card reports only 'Hand': 'Rank'. An error at the root has no
// prefix. The value found is written out again in compact form, without the spaces of the input.
INSTANTIATE_TEST_SUITE_P(
    Members, FieldErrorTest,
    ::testing::Values(
        ErrorCase{R"({"Count": "seven"})", "'Count': expected an integer, found \"seven\""},
        ErrorCase{R"({"Flag": 1})", "'Flag': expected a boolean, found 1"},
        ErrorCase{R"({"Name": 5})", "'Name': expected a string, found 5"},
        ErrorCase{R"({"Nested": {"Weight": "heavy"}})", "'Nested': 'Weight': expected a number, found \"heavy\""},
        ErrorCase{R"({"Hand": [{"Rank": 1}, {"Rank": true}]})", "'Hand': 'Rank': expected an integer, found true"},
        ErrorCase{R"({"Hand": {"Rank": 1}})", "'Hand': expected an array, found {\"Rank\":1}"},
        ErrorCase{R"({"Position": "up"})", "'Position': expected an object or an array, found \"up\""},
        ErrorCase{R"({"Favourite": "Diamonds"})", "'Favourite': expected a member name, found \"Diamonds\""},
        ErrorCase{"[1]", "expected an object, found [1]"}));

// Read is one instance of ReadNumber, so a single table can cover fields of different number
// types.
struct RangeCase {
  std::string Name;
  std::function<std::string(const std::string&)> Read;
  std::string Json;
  bool Accepted;
  friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.Name; }
};

// Gives the number as text, or "error" when the read is refused. No number prints as "error", so
// the two outcomes cannot be confused.
template <class T>
std::string ReadNumber(const std::string& text) {
  T value{};
  try {
    FromJsonValue(ParseJson(text), value);
  } catch (const JsonError&) {
    return "error";
  }
  return std::to_string(value);
}

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, NumbersOutOfTheFieldsRangeAreErrors) {
  const std::string read = GetParam().Read(GetParam().Json);
  // Only acceptance is compared here; the number itself plays no part.
  if (GetParam().Accepted) {
    EXPECT_NE(read, "error");
  } else {
    EXPECT_EQ(read, "error");
  }
}

// The integer cases sit on a limit and one step past it. 9223372036854775808 still fits an
// unsigned 64-bit number, so a plain cast to the signed type would wrap instead of failing, as
// would -1 for the unsigned types. The notation does not matter, only the value: 3.0 is a valid
// integer, 3.5 is not, and 1e10 is whole but too large for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RangeTest,
    ::testing::Values(RangeCase{"Int32Max", ReadNumber<std::int32_t>, "2147483647", true},
                      RangeCase{"Int32Min", ReadNumber<std::int32_t>, "-2147483648", true},
                      RangeCase{"Int32AboveMax", ReadNumber<std::int32_t>, "2147483648", false},
                      RangeCase{"Int32BelowMin", ReadNumber<std::int32_t>, "-2147483649", false},
                      RangeCase{"Int32Huge", ReadNumber<std::int32_t>, "1e10", false},
                      RangeCase{"Int32Fraction", ReadNumber<std::int32_t>, "3.5", false},
                      RangeCase{"Int32Whole", ReadNumber<std::int32_t>, "3.0", true},
                      RangeCase{"Int64Max", ReadNumber<std::int64_t>, "9223372036854775807", true},
                      RangeCase{"Int64Min", ReadNumber<std::int64_t>, "-9223372036854775808", true},
                      RangeCase{"Int64AboveMax", ReadNumber<std::int64_t>, "9223372036854775808", false},
                      RangeCase{"Int64Huge", ReadNumber<std::int64_t>, "1e19", false},
                      RangeCase{"Uint8Max", ReadNumber<std::uint8_t>, "255", true},
                      RangeCase{"Uint8AboveMax", ReadNumber<std::uint8_t>, "256", false},
                      RangeCase{"Uint8Negative", ReadNumber<std::uint8_t>, "-1", false},
                      RangeCase{"Uint64Negative", ReadNumber<std::uint64_t>, "-1", false},
                      RangeCase{"FloatMax", ReadNumber<float>, "3.4028234663852886e38", true},
                      RangeCase{"FloatBeyondMax", ReadNumber<float>, "1e39", false},
                      RangeCase{"FloatBeyondLowest", ReadNumber<float>, "-1e300", false},
                      RangeCase{"DoubleLarge", ReadNumber<double>, "1e300", true}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST(JsonCodecTest, EngineTypesAlsoReadTheirShortForms) {
  Vector3 position{9.0f};
  FromJsonValue(ParseJson("[1, 2, 3]"), position);
  EXPECT_EQ(position, Vector3(1, 2, 3));
  // The object form changes only the members it names, so x and z keep the 1 and 3 read from the
  // array before.
  FromJsonValue(ParseJson(R"({"y": 7})"), position);
  EXPECT_EQ(position, Vector3(1, 7, 3));
  // The array form needs all three numbers; a shorter one is refused and does not fill part of the
  // vector.
  EXPECT_EQ(ReadError<Vector3>("[1, 2]"), "expected an object or an array, found [1,2]");

  Color tint;
  // A colour may leave out its fourth number, and alpha is then 1.
  FromJsonValue(ParseJson("[1, 0.5, 0.25]"), tint);
  EXPECT_EQ(tint, (Color{1.0f, 0.5f, 0.25f, 1.0f}));

  Quaternion turn = IdentityRotation();
  // The angles are in degrees. The result comes from trigonometry, so it is compared with a
  // tolerance.
  FromJsonValue(ParseJson(R"({"euler": [0, 0, 90]})"), turn);
  EXPECT_NEAR(AngleZ(turn), 90.0f, 1e-4f);
  // The array holds x, y, z, w, while the constructor takes w first: the 1 in third place is z and
  // becomes the last argument.
  FromJsonValue(ParseJson("[0, 0, 1, 0]"), turn);
  EXPECT_EQ(turn, Quaternion(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace Engine::Testing
