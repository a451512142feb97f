#pragma once

// The system's one door to JSON: compact JSON of a record's fields by name, in
// declaration order, enumerations as numbers.
//
//   std::string text = JsonExtensions::ToJson(progress);   // {"PlayTimeSec":0,"Bomb":0.0,"Skills":[]}
//   auto read = JsonExtensions::FromJson<ProgressData>(text); // throws Engine::JsonError on bad text

#include <string>
#include <string_view>

#include "engine/serialization/json_codec.h"

namespace Kivo::Extensions {

class JsonExtensions {
 public:
  template <class T>
  static std::string ToJson(const T& obj) {
    return Engine::ToJsonValue(obj).dump();
  }

  // Members are matched by name; missing ones keep the new record's values, unknown
  // ones are ignored.
  template <class TData>
  static TData FromJson(std::string_view json) {
    TData data{};
    Engine::FromJsonValue(Engine::ParseJson(json), data);
    return data;
  }

  // A cheap plausibility test: starts with "{", ends with "}", more than two characters.
  static bool IsValidJson(std::string_view json) {
    return json.size() > 2 && json.front() == '{' && json.back() == '}';
  }
};

}  // namespace Kivo::Extensions
