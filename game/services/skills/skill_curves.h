#pragma once

// The curves of the radius and cooldown skills. The record's parameters are single
// precision and so is their difference; the power and the rest are double precision.

#include <cmath>
#include <cstdint>

namespace App::Scripts::Services::Skills::SkillCurves {

// From `start` at level 0 towards `max`, closing the gap by 1 - `growth` per level.
inline double Growth(float start, float max, float growth, std::int32_t level) {
  const double gap = max - start;
  return (1.0 - std::pow(static_cast<double>(growth), static_cast<double>(level))) * gap + start;
}

// From `start` at level 0 towards `min`, keeping `decay` of the gap per level.
inline double Decay(float min, float start, float decay, std::int32_t level) {
  const double gap = start - min;
  return std::pow(static_cast<double>(decay), static_cast<double>(level)) * gap + min;
}

}  // namespace App::Scripts::Services::Skills::SkillCurves
