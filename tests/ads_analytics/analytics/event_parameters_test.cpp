/*
 * Checks that event JSON is taken when it is a single object with members, and that empty objects,
 * other values, broken syntax and too deep nesting all give no value.
 */
#include "ads_analytics/analytics/event_parameters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Kivo::Services::Analytics {
namespace {

// Deep(2) gives {"a":{"a":1}}. The result is valid JSON at any depth, so a refusal can be due to
// the nesting alone.
std::string Deep(int levels) {
  std::string json;
  for (int level = 0; level < levels; ++level) json += R"({"a":)";
  return json + "1" + std::string(levels, '}');
}

TEST(EventParametersTest, APayloadIsReadOnceIntoItsObjectAndWhatNoProviderCouldTakeIsNone) {
  const struct {
    std::string Json;
    std::optional<Engine::Json> Expected;
  } cases[] = {
      {R"({"Count":2})", Engine::Json{{"Count", 2}}},
      {R"({"z":1,"a":{"b":[1,null]}})", Engine::ParseJson(R"({"z":1,"a":{"b":[1,null]}})")},
      {"{}", std::nullopt},
      {"[1,2]", std::nullopt},
      {"5", std::nullopt},
      {R"({"open":)", std::nullopt},
      {"{Count:2}", std::nullopt},
      {"{} {}", std::nullopt},
      {Deep(300), std::nullopt},
      {R"({"Count":)" + std::string(300, '[') + std::string(300, ']') + "}", std::nullopt},
  };
  for (const auto& [json, expected] : cases) {
    const auto parameters = ReadEventParameters(json);
    EXPECT_EQ(parameters, expected) << json.substr(0, 20);
    if (parameters && expected) {
      // The texts are compared as well as the values, so a difference in the order of members
      // fails too.
      EXPECT_EQ(parameters->dump(), expected->dump()) << "members keep their order";
    }
  }
}

}  // namespace
}  // namespace Kivo::Services::Analytics
