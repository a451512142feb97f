// The conversions that never fail: integers, floating-point numbers and enumerations
// from text. Each result is checked against the accepted form: an integer is accepted
// exactly when the text is one optional sign and decimal digits (white space around)
// within range, and what is accepted reads back from its own text.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "persistence/conversions/enum_extensions.h"
#include "persistence/conversions/float_extensions.h"
#include "persistence/conversions/int_extensions.h"
#include "persistence/conversions/invariant_text.h"
#include "persistence/conversions/number_parsing.h"

namespace {

using namespace Kivo::Extensions;
using Kivo::Fuzzing::Violated;

ENGINE_ENUM(FuzzLevel, int, Low = 1, Medium = 2, High = 3)
ENGINE_ENUM(FuzzFlags, unsigned, None = 0, Red = 1, Green = 2, Blue = 4)
ENGINE_ENUM(FuzzTiny, std::uint8_t, Zero = 0, Max = 255)
ENGINE_ENUM(FuzzWide, std::int64_t, Min = std::numeric_limits<std::int64_t>::min(), Zero = 0)

__extension__ typedef __int128 Wide;

// The integer the text spells in the accepted form, if it does; beyond 30 significant
// digits, a value outside every range tested here.
std::optional<Wide> Reference(std::string_view text) {
  text = Internal::TrimWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  while (text.size() > 1 && text[0] == '0') text.remove_prefix(1);
  Wide value = 0;
  for (char c : text.substr(0, 31)) value = value * 10 + (c - '0');
  return negative ? -value : value;
}

template <class T>
bool InRange(const std::optional<Wide>& value) {
  return value && *value >= std::numeric_limits<T>::min() && *value <= std::numeric_limits<T>::max();
}

void CheckIntegers(std::string_view text) {
  const auto expected = Reference(text);
  const int asInt = IntExtensions::ToIntOrDefault(text, 7);
  const bool intParsed = asInt != 7 || IntExtensions::ToIntOrDefault(text, 8) != 8;
  if (intParsed != InRange<std::int32_t>(expected) || (intParsed && asInt != *expected)) Violated();

  const std::int64_t asLong = LongExtensions::ToLongOrDefault(text, 7);
  const bool longParsed = asLong != 7 || LongExtensions::ToLongOrDefault(text, 8) != 8;
  if (longParsed != InRange<std::int64_t>(expected) || (longParsed && asLong != *expected)) Violated();
}

template <class T>
void CheckFloating(std::string_view text) {
  const auto parsed = std::is_same_v<T, float> ? static_cast<T>(FloatExtensions::ToFloatOrDefault(text, 1.5f))
                                               : static_cast<T>(DoubleExtensions::ToDoubleOrDefault(text, 1.5));
  if (!std::isfinite(parsed)) return;
  // The invariant text of a value reads back as the same value.
  const std::string written = FormatInvariant(parsed);
  const T back = std::is_same_v<T, float> ? static_cast<T>(FloatExtensions::ToFloatOrDefault(written, 2.5f))
                                          : static_cast<T>(DoubleExtensions::ToDoubleOrDefault(written, 2.5));
  if (back != parsed) Violated();
}

template <class TEnum>
void CheckEnum(std::string_view text, TEnum fallback) {
  const TEnum value = EnumExtensions::ToEnumOrDefault(text, fallback);
  // A value read from text reads back from its own text.
  if (EnumExtensions::ToEnumOrDefault(Engine::ToString(value), fallback) != value) Violated();
  using Underlying = std::underlying_type_t<TEnum>;
  const auto number = Reference(text);
  if (number && !InRange<Underlying>(number) && value != fallback) Violated();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = Kivo::Fuzzing::AsText(data, size);
  CheckIntegers(text);
  CheckFloating<float>(text);
  CheckFloating<double>(text);
  CheckEnum(text, FuzzLevel::Low);
  CheckEnum(text, FuzzFlags::Green);
  CheckEnum(text, FuzzTiny::Zero);
  CheckEnum(text, FuzzWide::Zero);
  return 0;
}
