#pragma once

// The random service's own stream of numbers: uniform integers in a half-open range and
// uniform doubles in [0, 1). The same seed gives the same numbers on every platform,
// because the mappings from the raw 64-bit stream are written here, not left to the
// standard library's distributions.

#include <cstdint>
#include <random>

namespace Kivo::Services::Random {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : _bits(seed) {}

  // From min up to but excluding maxExclusive; min when the range is empty.
  std::int64_t Next(std::int64_t min, std::int64_t maxExclusive);
  // From 0 up to but excluding 1.
  double NextDouble();

 private:
  std::mt19937_64 _bits;
};

}  // namespace Kivo::Services::Random
