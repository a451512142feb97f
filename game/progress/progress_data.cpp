#include "game/progress/progress_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace App::Scripts::Progress {

namespace {

using Kivo::Services::SaveLoad::OutOfRangeValue;

// Brings `value` into [`min`, `max`], noting it under `field` when it was outside.
template <class T>
void Clamp(T& value, T min, T max, std::string field, std::vector<OutOfRangeValue>& changed) {
  const T taken = std::clamp(value, min, max);
  if (taken == value) return;
  changed.push_back({std::move(field), fmt::format("{}", value), fmt::format("{}", taken)});
  value = taken;
}

}  // namespace

std::vector<OutOfRangeValue> BringIntoRange(ProgressData& progress) {
  std::vector<OutOfRangeValue> changed;
  Clamp<std::int64_t>(progress.PlayTimeSec, 0, std::numeric_limits<std::int64_t>::max(), "PlayTimeSec", changed);
  // The JSON reader takes finite numbers only.
  Clamp(progress.Bomb, 0.0, std::numeric_limits<double>::max(), "Bomb", changed);
  for (std::size_t i = 0; i < progress.Skills.size(); ++i) {
    Clamp<std::int32_t>(progress.Skills[i].Level, 0, SkillData::MaxLevel, fmt::format("Skills[{0}].Level", i), changed);
  }
  return changed;
}

}  // namespace App::Scripts::Progress
