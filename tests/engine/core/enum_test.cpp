/*
 * Checks the enum macros through the tables and functions they provide: names and values in
 * declaration order, conversion to text, and parsing from text. The sample enums cover explicit,
 * negative, implicit and computed values, small underlying types and an enum nested in a struct.
 * Two templates turn an enum's table into plain vectors, so one comparison covers a whole enum.
 */
#include "engine/core/enum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {
namespace {

ENGINE_ENUM(Quality, int, Low = 1, Medium = 2, High = 3)
// A member written without spaces around '=' is part of the test.
// clang-format off
ENGINE_ENUM(Sparse, std::int16_t, Negative = -2, Zero = 0, Five = 5, Six, Hundred=100)
// clang-format on
ENGINE_ENUM(Bits, std::uint8_t, None, First = 1 << 0, Second = 1 << 1, Both = First | Second)

struct Machine {
  // Done has no value of its own and follows Running, so it is 11.
  ENGINE_NESTED_ENUM(State, int, Idle, Running = 10, Done)
};

template <class E>
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto name : kEnumInfo<E>.Names) names.emplace_back(name);
  return names;
}

template <class E>
std::vector<long> Values() {
  std::vector<long> values;
  // Widening to long gives one comparable type for every underlying type, and keeps std::uint8_t
  // values from being handled as characters.
  for (const E value : EnumValues<E>()) values.push_back(static_cast<long>(value));
  return values;
}

TEST(EnumTest, MembersAreListedWithTheirNamesAndValuesInDeclarationOrder) {
  EXPECT_EQ(Names<Quality>(), (std::vector<std::string>{"Low", "Medium", "High"}));
  EXPECT_EQ(Values<Quality>(), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(Names<Sparse>(), (std::vector<std::string>{"Negative", "Zero", "Five", "Six", "Hundred"}));
  EXPECT_EQ(Values<Sparse>(), (std::vector<long>{-2, 0, 5, 6, 100}));
  EXPECT_EQ(Names<Bits>(), (std::vector<std::string>{"None", "First", "Second", "Both"}));
  EXPECT_EQ(Values<Bits>(), (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(Names<Machine::State>(), (std::vector<std::string>{"Idle", "Running", "Done"}));
  EXPECT_EQ(Values<Machine::State>(), (std::vector<long>{0, 10, 11}));
  // Index 3 is the fourth member, Six, which continues from Five = 5; the table has to be usable
  // at compile time.
  static_assert(kEnumInfo<Sparse>.Values[3] == Sparse::Six);
  static_assert(std::is_same_v<std::underlying_type_t<Bits>, std::uint8_t>);
}

TEST(EnumTest, ToStringWritesTheMemberNameOrTheNumber) {
  EXPECT_EQ(ToString(Quality::High), "High");
  EXPECT_EQ(ToString(Sparse::Negative), "Negative");
  EXPECT_EQ(ToString(Sparse::Six), "Six");
  EXPECT_EQ(ToString(Machine::State::Done), "Done");
  // 7 lies just past Six and matches no member, so the number is written instead.
  EXPECT_EQ(ToString(static_cast<Sparse>(7)), "7");
  EXPECT_EQ(ToString(static_cast<Sparse>(-9)), "-9");
  // The underlying type is std::uint8_t, so this also checks that the value comes out as digits
  // and not as a character.
  EXPECT_EQ(ToString(static_cast<Bits>(200)), "200");
}

TEST(EnumTest, ParseEnumNameTakesOnlyExactNames) {
  static_assert(ParseEnumName<Quality>("Medium") == Quality::Medium);
  EXPECT_EQ(ParseEnumName<Machine::State>("Running"), Machine::State::Running);
  EXPECT_EQ(ParseEnumName<Sparse>("Hundred"), Sparse::Hundred);
  // Wrong case, a trailing space, an empty text, a prefix and a member's number are each refused.
  for (const std::string_view wrong : {"medium", "Medium ", "", "Med", "2"}) {
    EXPECT_EQ(ParseEnumName<Quality>(wrong), std::nullopt) << wrong;
  }
}

}  // namespace
}  // namespace Engine::Testing
