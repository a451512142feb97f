/*
 * Draws random numbers from one shared generator, which seeds itself on the first draw unless
 * InitState came before. NextBits makes the raw 32-bit words, and the integer, float and point
 * functions map them, so their draws all advance the same stream. Repeating a run therefore takes
 * the same calls in the same order as well as the same seed.
 */
#include "engine/os/random.h"

#include <algorithm>
#include <array>
#include <random>

namespace Engine {

namespace {

struct Generator {
  std::array<std::uint32_t, 4> State{};
  bool Seeded = false;
};

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

// bits must be 1 to 31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// SplitMix64 spreads one seed over the whole xoshiro state.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// SplitMix64 advances the local copy of seed, so the two outputs differ and cannot both be zero.
// An all-zero state would give zeros forever.
void Seed(Generator& generator, std::uint64_t seed) {
  const std::uint64_t low = SplitMix64(seed);
  const std::uint64_t high = SplitMix64(seed);
  generator.State = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                     static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
  generator.Seeded = true;
}

// 24 random bits are exactly what a float's mantissa holds.
constexpr std::uint32_t kFloatBits = 24;
constexpr float kMaxFloatBits = static_cast<float>((1u << kFloatBits) - 1);

}  // namespace

// Going through uint32_t avoids sign extension: -1 seeds with 0xFFFFFFFF.
void Random::InitState(std::int32_t seed) { Seed(TheGenerator(), static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::NextBits() {
  auto& generator = TheGenerator();
  if (!generator.Seeded) {
    std::random_device device;
    Seed(generator, (static_cast<std::uint64_t>(device()) << 32) | device());
  }
  auto& s = generator.State;
  const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
  const std::uint32_t shifted = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= shifted;
  s[3] = RotateLeft(s[3], 11);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Lemire's multiply-and-reject: unbiased without a division in the common case.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // The high half of the product is the offset from min: with span 3, a draw of 0x80000000 gives
  // 0x180000000, so offset 1.
  std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
  if (static_cast<std::uint32_t>(product) < span) {
    // This equals 2^32 mod span. For span 3 it is 1, so only a low half of 0 is drawn again.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(NextBits()) * span;
  }
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() { return static_cast<float>(NextBits() >> (32 - kFloatBits)) / kMaxFloatBits; }

float Random::Range(float min, float max) {
  const float value = min + (max - min) * Value();
  // Rounding may carry the sum past an end; sorting the bounds also lets min exceed max.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vector2 Random::InsideUnitCircle() {
  // Rejection from the square keeps the points uniform and needs no trigonometry,
  // whose results differ between maths libraries.
  for (;;) {
    const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (point.x * point.x + point.y * point.y <= 1.0f) return point;
  }
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
  }
}

}  // namespace Engine
