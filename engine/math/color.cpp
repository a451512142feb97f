/*
 * Converts float colours to eight-bit ones.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
  // Clamping first keeps the cast in range: 1.2 becomes 255, and 0.5 gives 127.5, rounded to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 ToColor32(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace Engine
