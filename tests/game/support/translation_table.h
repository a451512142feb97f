#pragma once

// A shipped translation file read on its own, so that a test compares what labels show
// with the file rather than with the service that put it there:
//
//   const TranslationTable russian(Engine::SystemLanguage::Russian);
//   EXPECT_EQ(header.GetText(), russian.Translate("Shop"));

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/os/system_language.h"
#include "engine/serialization/json.h"

namespace App::Testing {

class TranslationTable {
 public:
  explicit TranslationTable(Engine::SystemLanguage language) {
    std::ifstream file(std::filesystem::path(KIVO_SOURCE_DIR) / "resources/Translations" /
                       (Engine::ToString(language) + std::string(".json")));
    const Engine::Json table = Engine::Json::parse(file);
    for (const auto& entry : table.at("Localization")) {
      _values[entry.at("Key").get<std::string>()] = entry.at("Value").get<std::string>();
    }
  }

  const std::map<std::string, std::string>& Values() const { return _values; }

  // The value of `key` with `args` in its placeholders; the key in quotes when missing.
  std::string Translate(const std::string& key, const std::vector<std::string>& args = {}) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return "'" + key + "'";
    std::string text = found->second;
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string placeholder = "{" + std::to_string(i) + "}";
      for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + args[i].size())) {
        text.replace(at, placeholder.size(), args[i]);
      }
    }
    return text;
  }

 private:
  std::map<std::string, std::string> _values;
};

}  // namespace App::Testing
