#pragma once

// Edits of a scene file that a test copied from the project's resources.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/serialization/json.h"

namespace App::Testing {

// Leaves the root object named `name` out of the scene file.
inline void RemoveSceneObject(const std::filesystem::path& sceneFile, std::string_view name) {
  Engine::Json scene = Engine::Json::parse(std::ifstream(sceneFile));
  auto& objects = scene["objects"];
  for (auto it = objects.begin(); it != objects.end(); ++it) {
    if (it->value("name", "") == name) {
      objects.erase(it);
      break;
    }
  }
  std::ofstream(sceneFile) << scene.dump();
}

}  // namespace App::Testing
