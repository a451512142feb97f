#pragma once

// The ids of the skill catalogue the game ships, read from its files, so that a test over
// the shipped content follows what the catalogue holds rather than a count of its own:
//
//   EXPECT_EQ(Live<ShopItem>().size(), ShippedSkillIds().size());

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/serialization/json.h"

namespace App::Testing {

// "Skill1", "Skill20", …: the SkillId of each file of resources/Services/SkillStaticData.
inline std::set<std::string> ShippedSkillIds() {
  std::set<std::string> ids;
  const auto folder = std::filesystem::path(KIVO_SOURCE_DIR) / "resources/Services/SkillStaticData";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    ids.insert(Engine::Json::parse(file).at("SkillId").get<std::string>());
  }
  return ids;
}

}  // namespace App::Testing
