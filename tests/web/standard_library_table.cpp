// Prints what the pieces of the standard library that the browser build fills in give
// (std::to_chars and std::from_chars of floating-point values, <=> of std::array), one
// case a line. scripts/test-web.sh builds it twice, with the desktop's standard library
// and with the browser build's, and compares the two outputs line by line.

#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace {

const char* ErrorName(std::errc error) {
  // Success is the zero value, which has no enumerator of its own, so it is handled before the
  // switch.
  if (error == std::errc{}) return "ok";
  switch (error) {
    case std::errc::invalid_argument:
      return "invalid";
    case std::errc::result_out_of_range:
      return "out_of_range";
    case std::errc::value_too_large:
      return "too_large";
    default:
      return "other";
  }
}

const char* FormatName(std::chars_format format) {
  switch (format) {
    case std::chars_format::scientific:
      return "scientific";
    case std::chars_format::fixed:
      return "fixed";
    case std::chars_format::hex:
      return "hex";
    case std::chars_format::general:
      return "general";
  }
  return "?";
}

// The pack holds nothing, a format, or a format and a precision, and so picks the matching
// std::to_chars overload.
template <class T, class... Format>
void Write(const char* type, T value, const char* label, Format... format) {
  // The longest case is the largest double in fixed notation with precision 17: 309 digits, a
  // point and 17 more make 327 characters.
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  // std::to_chars writes no terminator, so the length printed comes from result.ptr.
  std::printf("to_chars %s %.17g %s: %s '%.*s'\n", type, static_cast<double>(value), label, ErrorName(result.ec),
              static_cast<int>(result.ptr - buffer), buffer);
}

template <class T, std::size_t N>
void WriteAll(const char* type, const T (&values)[N]) {
  constexpr std::chars_format kFormats[] = {std::chars_format::scientific, std::chars_format::fixed,
                                            std::chars_format::general, std::chars_format::hex};
  for (const T value : values) {
    Write(type, value, "shortest");
    for (const auto format : kFormats) {
      // printf's %a may write a subnormal value normalized, which the standard allows.
      if (format == std::chars_format::hex && std::fpclassify(value) == FP_SUBNORMAL) continue;
      Write(type, value, FormatName(format), format);
      // For 2.675 in fixed notation, precision 0 gives 3 and precision 1 gives 2.7, so rounding is
      // compared as well as padding.
      for (const int precision : {0, 1, 3, 6, 17}) {
        const std::string label = std::string(FormatName(format)) + " precision " + std::to_string(precision);
        Write(type, value, label.c_str(), format, precision);
      }
    }
    // "-inf" just fits in four characters, while 12345.678 needs nine and gives too_large. Only
    // the error is printed, because the buffer's contents are unspecified after a failure.
    char tiny[4];
    const auto result = std::to_chars(tiny, tiny + sizeof tiny, value);
    std::printf("to_chars %s %.17g into 4 chars: %s\n", type, static_cast<double>(value), ErrorName(result.ec));
  }
}

template <class T, std::size_t N>
void Read(const char* type, const char* const (&texts)[N]) {
  constexpr std::chars_format kFormats[] = {std::chars_format::general, std::chars_format::scientific,
                                            std::chars_format::fixed, std::chars_format::hex};
  for (const char* text : texts) {
    for (const auto format : kFormats) {
      // A failed parse leaves value untouched, so 42 in the output marks it: "abc" in general
      // format prints invalid, used 0, value 42.
      T value = T{42};
      const std::string input(text);
      // The format decides how much text is taken. "1e5" uses one character as fixed and three as
      // scientific, and "12abc" stops after 12 in general format but is read whole as hex.
      const auto result = std::from_chars(input.data(), input.data() + input.size(), value, format);
      std::printf("from_chars %s '%s' %s: %s used %d value %.17g\n", type, text, FormatName(format),
                  ErrorName(result.ec), static_cast<int>(result.ptr - input.data()), static_cast<double>(value));
    }
  }
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kDoubles[] = {0.0,       -0.0, 1.0,  -1.0, 0.1,  0.3,         2.675,  100.0,     1e-4,      1.5e-7,
                               12345.678, 1e15, 1e16, 1e20, 1e21, 123456789.0, 5e-324, kInfinity, -kInfinity};
// All the digits a double holds, and the ends of its range.
constexpr double kLongDoubles[] = {0.3333333333333333, 1.2345678901234567e25, 2.2250738585072014e-308,
                                   1.7976931348623157e308};
// Includes the largest float, the smallest normal one and, as 1e-45f, the smallest subnormal.
constexpr float kFloats[] = {0.0f, 0.1f,     1.1f, -2.5f, 16777216.0f, 3.4028235e38f, 1e-45f, 1.17549435e-38f,
                             0.3f, 123.456f, 1e10f};
// Some texts separate the two types that read them: 3.4028236e38 and 1e-46 are out of range for
// float but ordinary for double.
const char* const kTexts[] = {
    "1",  "-1",  "0",         "-0",  "1e5",      "1E5",    "1.5e-7", "+1",           " 1",     "0x10", "0X1p3", "1p3",
    "ff", "inf", "-Infinity", "nan", "NaN(123)", "1e400",  "-1e400", "1e-400",       "4e-320", ".5",   "5.",    "abc",
    "",   "-",   "1e",        "1e+", "12abc",    "1.25.5", "0.1",    "3.4028236e38", "1e-46",  "--1",  "-.5e2"};
// The exponents of 5000 lie beyond even an 80-bit or 128-bit long double, so the result does not
// depend on which width a platform has.
const char* const kLongDoubleTexts[] = {"0.5", "-2.25e3", "1e5000", "x", "1e-5000"};

const char* OrderName(std::strong_ordering order) {
  if (order < 0) return "less";
  return order > 0 ? "greater" : "equal";
}

void CompareArrays() {
  using Bytes = std::array<std::uint8_t, 3>;
  // The first differing element decides, so 0.1.0 is greater than 0.0.1. The 255s need an unsigned
  // comparison: as signed bytes they would be -1 and sort below 0. Each array also meets itself,
  // which covers equal.
  const Bytes arrays[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {255, 255, 255}};
  for (const Bytes& left : arrays) {
    for (const Bytes& right : arrays) {
      std::printf("<=> %d.%d.%d %d.%d.%d: %s\n", left[0], left[1], left[2], right[0], right[1], right[2],
                  OrderName(left <=> right));
    }
  }
  // A zero-length array has no elements to compare, so the result must be equal.
  std::printf("<=> empty arrays: %s\n", OrderName(std::array<int, 0>{} <=> std::array<int, 0>{}));
}

}  // namespace

// The order of these calls fixes the order of the output lines, which both builds must share for
// the comparison to line up.
int main() {
  CompareArrays();
  WriteAll("double", kDoubles);
  WriteAll("double", kLongDoubles);
  WriteAll("float", kFloats);
  // Read takes only strings, so T cannot be deduced and is given explicitly; the quoted name is
  // just a label and must be kept in step with it.
  Read<double>("double", kTexts);
  Read<float>("float", kTexts);
  Read<long double>("long_double", kLongDoubleTexts);
  return 0;
}
