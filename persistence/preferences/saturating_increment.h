#pragma once

// Counters kept in preferences (launches, shown ads) go up by one and stop at the
// largest 32-bit value instead of wrapping round to a negative count.
//
//   const std::int32_t launches = SaturatingIncrement(preferences->LoadInt("LaunchCount", 0));

#include <cstdint>
#include <limits>

namespace Kivo::Services::Preferences {

constexpr std::int32_t SaturatingIncrement(std::int32_t count) {
  return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

}  // namespace Kivo::Services::Preferences
