/*
 * Checks how a stored row, made of a kind name and one cell, becomes a typed preference value or a
 * described problem. A single table lists the inputs with the expected result, and one loop
 * decodes them all. The cell's own type has to match the kind: the integer 1 is no float, 2.0 is
 * no int, and the text "7" is not parsed.
 */
#include "engine/prefs/prefs_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Engine::Testing {
namespace {

TEST(PrefsValueDecodingTest, ARowDecodesOnlyWhenItsCellFitsItsKind) {
  constexpr auto kInf = std::numeric_limits<double>::infinity();
  // The rows sit on both sides of each limit: 2147483647 passes as an int and 2147483648 does not.
  // Infinity is a legal float, but 1e39 is refused, since narrowing it would lose a finite number.
  // The text with a zero byte is built with its length of 3, so a decoder that stopped at the zero
  // would fail.
  const struct {
    const char* Kind;
    StoredCell Cell;
    std::optional<PrefsValue> Value;
    const char* Problem;
  } cases[] = {
      {"int", std::int64_t{7}, PrefsValue{std::int32_t{7}}, ""},
      {"int", std::int64_t{2147483647}, PrefsValue{std::int32_t{2147483647}}, ""},
      {"int", std::int64_t{-2147483648LL}, PrefsValue{std::int32_t{-2147483647 - 1}}, ""},
      {"int", std::int64_t{2147483648LL}, std::nullopt, "kind 'int' holding an integer beyond 32 bits"},
      {"int", std::int64_t{-2147483649LL}, std::nullopt, "kind 'int' holding an integer beyond 32 bits"},
      {"int", std::monostate{}, std::nullopt, "kind 'int' holding a NULL"},
      {"int", 2.0, std::nullopt, "kind 'int' holding a real number"},
      {"int", std::string("7"), std::nullopt, "kind 'int' holding a text"},
      {"float", 0.5, PrefsValue{0.5f}, ""},
      {"float", kInf, PrefsValue{std::numeric_limits<float>::infinity()}, ""},
      {"float", 3.4028234663852886e38, PrefsValue{std::numeric_limits<float>::max()}, ""},
      {"float", 1e39, std::nullopt, "kind 'float' holding a number beyond 32-bit float range"},
      {"float", std::numeric_limits<double>::quiet_NaN(), std::nullopt,
       "kind 'float' holding a number beyond 32-bit float range"},
      {"float", std::monostate{}, std::nullopt, "kind 'float' holding a NULL"},
      {"float", std::int64_t{1}, std::nullopt, "kind 'float' holding an integer"},
      {"text", std::string("a\0b", 3), PrefsValue{std::string("a\0b", 3)}, ""},
      {"text", StoredBlob{"x"}, std::nullopt, "kind 'text' holding a blob"},
      {"text", std::monostate{}, std::nullopt, "kind 'text' holding a NULL"},
      {"bool", std::int64_t{1}, std::nullopt, "an unknown kind 'bool'"},
      {"", std::int64_t{1}, std::nullopt, "an unknown kind ''"},
  };
  for (const auto& test : cases) {
    const auto decoded = DecodePrefsValue(test.Kind, test.Cell);
    // Both halves are compared for each row, so a success must leave the problem empty and a
    // failure must leave no value.
    EXPECT_EQ(decoded.Value, test.Value) << test.Kind << " / " << test.Problem;
    EXPECT_EQ(decoded.Problem, test.Problem) << test.Kind;
  }
}

}  // namespace
}  // namespace Engine::Testing
