#pragma once

namespace App::Scripts::Data {

struct Constants {
  // Each level of a skill costs this much more than the one before.
  static constexpr double SkillPriceMultiplier = 1.3;
};

}  // namespace App::Scripts::Data
