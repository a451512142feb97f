#pragma once

// Shortcuts to the registered number service, and the rounding and percentage helpers
// of the economy.
//
//   NumbersExtensions::ToNumsFormat(balance);         // "1.50K"
//   NumbersExtensions::ToRound(0.125, 2);              // 0.12: a half goes to the even neighbour
//   NumbersExtensions::GetPercentage(30);              // 1.3

#include <cstdint>
#include <string>

namespace Kivo::Extensions {

class NumbersExtensions {
 public:
  // GetFormat of the registered INumbersService; without one, the lookup's error line
  // and an empty text.
  static std::string GetFormat(double num);
  static std::string ToNumsFormat(std::int32_t num) { return GetFormat(static_cast<double>(num)); }
  static std::string ToNumsFormat(double num) { return GetFormat(num); }

  // `num` rounded to `digits` (0 to 15) decimals, an exact half to the even neighbour;
  // magnitudes of 1e16 and more, and values that are not finite, come back unchanged.
  static double ToRound(double num, int digits);
  // The multiplier of a rise by `percentage` per cent.
  static double GetPercentage(double percentage) { return percentage / 100 + 1; }
  static double GetPercentageOfNumber(double percentage) { return percentage / 100; }
};

}  // namespace Kivo::Extensions
