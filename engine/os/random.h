#pragma once

// The game's pseudo-random numbers. One xoshiro128** stream, seeded from
// std::random_device at first use, or from InitState for a reproducible run: the same
// seed gives the same numbers on every platform and standard library, because every
// mapping from the raw stream is written here.
//
//   Engine::Random::InitState(42);                    // --seed 42
//   int lane = Engine::Random::Range(0, 3);           // 0, 1 or 2
//   float delay = Engine::Random::Range(0.5f, 1.5f);  // both ends included
//   Vector2 offset = Engine::Random::InsideUnitCircle() * radius;

#include <cstdint>

#include "engine/math/math_types.h"

namespace Engine {

class Random {
 public:
  static void InitState(std::int32_t seed);

  // An integer from min up to but excluding maxExclusive; min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float from min to max, both included.
  static float Range(float min, float max);
  // A float from 0 to 1, both included.
  static float Value();
  // A point uniformly distributed in the disc (ball) of radius 1.
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();

 private:
  static std::uint32_t NextBits();
};

}  // namespace Engine
