#pragma once

#include <string>

#include "engine/core/fields.h"

namespace App::Scripts::Services::Statistics {

// The analytics payload of a new player's step: {"Step":"Step_1"}.
struct NewPlayerData {
  std::string Step;

  ENGINE_FIELDS(Step)
};

}  // namespace App::Scripts::Services::Statistics
