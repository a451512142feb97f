#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace App::Scripts::Services::Statistics {

// The analytics payload of every full minute of play: {"PlayTime":7}.
struct PlayTimeData {
  // Whole minutes of total play time.
  std::int64_t PlayTime = 0;

  ENGINE_FIELDS(PlayTime)
};

}  // namespace App::Scripts::Services::Statistics
