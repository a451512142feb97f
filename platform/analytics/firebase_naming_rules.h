#pragma once

// What Firebase Analytics accepts, as the service documents it: event and parameter
// names of 1 to 40 letters, digits and underscores that start with a letter, none with
// a reserved prefix ("firebase_", "google_", "ga_"), no event named like one the SDK
// logs itself; at most 25 parameters per event; text values of at most 100 characters.
// Each check answers why a name or value would be refused, or nothing when it is taken.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Analytics {

struct FirebaseLimits {
  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::size_t kMaxParameters = 25;
  static constexpr std::size_t kMaxTextLength = 100;
};

std::optional<std::string> EventNameProblem(std::string_view name);
std::optional<std::string> ParameterNameProblem(std::string_view name);
// Characters, not bytes: UTF-8 counts each character once.
std::optional<std::string> TextValueProblem(std::string_view text);

}  // namespace Platform::Analytics
