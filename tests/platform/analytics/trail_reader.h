#pragma once

// Reads an analytics trail back: each line parsed as JSON (a line that is not JSON
// fails the test), and the files of a rotated trail.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/serialization/json.h"

namespace Platform::Analytics::Testing {

inline std::vector<Engine::Json> ReadTrail(const std::filesystem::path& file) {
  std::vector<Engine::Json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    try {
      lines.push_back(Engine::ParseJson(line));
    } catch (const Engine::JsonError& error) {
      ADD_FAILURE() << file << ": a line that is not JSON: " << line << " (" << error.what() << ")";
    }
  }
  return lines;
}

// The name of each line's call, with its name: "logEvent level_up".
inline std::vector<std::string> Calls(const std::vector<Engine::Json>& lines) {
  std::vector<std::string> calls;
  for (const auto& line : lines) {
    calls.push_back(line.at("call").get<std::string>() + " " + line.at("name").get<std::string>());
  }
  return calls;
}

}  // namespace Platform::Analytics::Testing
