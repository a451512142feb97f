#pragma once

// Edits of a scene file that a test copied from the project's resources.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/math/color.h"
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

// Gives the camera on the root object named `name` the background (clear) colour `colour`.
inline void SetCameraBackground(const std::filesystem::path& sceneFile, std::string_view name,
                                Engine::Color32 colour) {
  Engine::Json scene = Engine::Json::parse(std::ifstream(sceneFile));
  for (auto& object : scene["objects"]) {
    if (object.value("name", "") != name) continue;
    for (auto& component : object["components"]) {
      if (component.value("$type", "") == "Camera") {
        component["BackgroundColor"] = {colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0};
      }
    }
  }
  std::ofstream(sceneFile) << scene.dump();
}

}  // namespace App::Testing
