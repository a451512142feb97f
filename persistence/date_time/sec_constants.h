/*
 * Gives the whole units as 32-bit integers and the parts of a second as floats, which integers
 * cannot hold.
 */
#pragma once

#include <cstdint>

namespace Kivo::Services::DateTime {

// Seconds in common units.
struct SecConstants {
  static constexpr std::int32_t Day = 86400;
  static constexpr std::int32_t Hour = 3600;
  static constexpr std::int32_t Min = 60;
  static constexpr std::int32_t Sec = 1;
  static constexpr float HalfSec = 0.5f;
  static constexpr float QuarterSec = 0.25f;
};

}  // namespace Kivo::Services::DateTime
