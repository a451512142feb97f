#pragma once

// A purchase price as the exact decimal text the host application reports, converted
// without binary rounding where the amount must be exact:
//
//   auto price = DecimalPrice::Parse("1.2345678");
//   price->ToMicros();   // 1234567: millionths, truncated toward zero
//   price->ToSingle();   // 1.2345678f, the nearest float

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kivo::Services::Analytics {

class DecimalPrice {
 public:
  // Digits with an optional sign and decimal point ("0.99", "-5", "+.5"); nullopt for
  // anything else ("", "1e3", "0,99", " 1").
  static std::optional<DecimalPrice> Parse(std::string_view text);

  // Millionths of the currency's unit, truncated toward zero; nullopt when that does not
  // fit in 64 signed bits.
  std::optional<std::int64_t> ToMicros() const;
  // The nearest float; an infinity beyond the float range.
  float ToSingle() const;

 private:
  DecimalPrice(bool negative, std::string_view integerDigits, std::string_view fractionDigits);

  bool _negative;
  std::string _integerDigits;
  std::string _fractionDigits;
};

}  // namespace Kivo::Services::Analytics
