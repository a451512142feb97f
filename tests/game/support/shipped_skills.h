#pragma once

// The skills of the catalogue the game ships, read from its files, so that a test over
// the shipped content follows what the catalogue holds rather than a list of its own:
//
//   EXPECT_EQ(Live<ShopItem>().size(), ShippedSkills().size());

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/serialization/json.h"
#include "game/data/skill_id.h"

namespace App::Testing {

// The SkillId of each file of resources/Services/SkillStaticData, in id order (the order
// of a first start's shop); a name that is no SkillId counts as None.
inline std::vector<Scripts::Data::SkillId> ShippedSkills() {
  std::vector<Scripts::Data::SkillId> ids;
  const auto folder = std::filesystem::path(KIVO_SOURCE_DIR) / "resources/Services/SkillStaticData";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const auto name = Engine::Json::parse(file).at("SkillId").get<std::string>();
    ids.push_back(Engine::ParseEnumName<Scripts::Data::SkillId>(name).value_or(Scripts::Data::SkillId::None));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace App::Testing
