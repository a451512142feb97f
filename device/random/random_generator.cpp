#include "device/random/random_generator.h"

namespace Kivo::Services::Random {

std::int64_t RandomGenerator::Next(std::int64_t min, std::int64_t maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(min);
  // Draws below 2^64 mod span would make the low results likelier; they are drawn again.
  const std::uint64_t threshold = (0 - span) % span;
  std::uint64_t bits = _bits();
  while (bits < threshold) bits = _bits();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + bits % span);
}

// The top 53 bits fill a double's mantissa exactly, so 1 itself is never reached.
double RandomGenerator::NextDouble() { return static_cast<double>(_bits() >> 11) * 0x1.0p-53; }

}  // namespace Kivo::Services::Random
