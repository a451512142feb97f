/*
 * Parses each .json file at any depth below the folder and searches the whole tree, gathering keys
 * in a set, so one shared by several templates appears once.
 */
#pragma once

// The keys of every LocalizedText in the shipped templates under resources/Prefabs.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/serialization/json.h"

namespace App::Testing {

inline std::set<std::string> TemplateKeys() {
  std::set<std::string> keys;
  // A lambda cannot name itself, so it receives itself as `self`; the explicit void return type
  // lets the recursive calls compile without deduction.
  const auto visit = [&keys](const Engine::Json& node, auto& self) -> void {
    if (node.is_object()) {
      if (node.value("$type", "") == "LocalizedText") keys.insert(node.value("Key", ""));
      for (const auto& [name, child] : node.items()) self(child, self);
    } else if (node.is_array()) {
      for (const auto& child : node) self(child, self);
    }
  };
  const auto folder = std::filesystem::path(KIVO_SOURCE_DIR) / "resources/Prefabs";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    visit(Engine::Json::parse(in), visit);
  }
  return keys;
}

}  // namespace App::Testing
