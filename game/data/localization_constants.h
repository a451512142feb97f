#pragma once

namespace App::Scripts::Data {

// Translation keys the code names itself (the skills' keys are their SkillId names).
struct LocalizationConstants {
  static constexpr const char* Unknown = "Unknown";
  static constexpr const char* InDeveloping = "InDeveloping";
  // Follows a skill's name in the key of its description: "Skill1Description".
  static constexpr const char* DescriptionSuffix = "Description";
  static constexpr const char* Skill20Confirmation = "Skill20Confirmation";
  static constexpr const char* PlayAgain = "PlayAgain";
  static constexpr const char* ContinuePlaying = "ContinuePlaying";
  static constexpr const char* AdvertisingVia = "AdvertisingVia";
  // A shop item's level badge, the level in {0}.
  static constexpr const char* SkillLevel = "SkillLevel";
};

}  // namespace App::Scripts::Data
