/*
 * Checks names and text values against fixed limits and lists, returning the first problem found
 * as a readable reason. Event and parameter names share NameProblem; event names are then also
 * compared with the reserved events.
 */
#include "platform/analytics/firebase_naming_rules.h"

#include <algorithm>
#include <array>

namespace Platform::Analytics {

namespace {

constexpr std::array<std::string_view, 3> kReservedPrefixes{"firebase_", "google_", "ga_"};

// Events the SDK logs by itself; one logged by the application is dropped.
constexpr std::array<std::string_view, 30> kReservedEvents{
    "ad_activeview",
    "ad_click",
    "ad_exposure",
    "ad_query",
    "ad_reward",
    "adunit_exposure",
    "app_background",
    "app_clear_data",
    "app_exception",
    "app_remove",
    "app_store_refund",
    "app_store_subscription_cancel",
    "app_store_subscription_convert",
    "app_store_subscription_renew",
    "app_update",
    "app_upgrade",
    "dynamic_link_app_open",
    "dynamic_link_app_update",
    "dynamic_link_first_open",
    "error",
    "first_open",
    "first_visit",
    "notification_dismiss",
    "notification_foreground",
    "notification_open",
    "notification_receive",
    "os_update",
    "session_start",
    "session_start_with_rollout",
    "user_engagement",
};

// Fixed ASCII ranges keep the answer independent of the locale, and bytes of accented letters fail
// both tests.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  // This counts bytes, which equals characters for any name that passes the ASCII check below. A
  // longer non-ASCII name gets this reason first.
  if (name.size() > FirebaseLimits::kMaxNameLength) return "the name is longer than 40 characters";
  // The front character exists because empty names have already returned. "_level" and "3rd" both
  // stop here.
  if (!IsLetter(name.front())) return "the name must start with a letter";
  if (!std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; })) {
    return "the name may hold only letters, digits and underscores";
  }
  for (const std::string_view prefix : kReservedPrefixes) {
    // The comparison is case-sensitive: "ga_start" is refused, while "GA_start" passes.
    if (name.starts_with(prefix)) return "the prefix '" + std::string(prefix) + "' is reserved";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EventNameProblem(std::string_view name) {
  if (auto problem = NameProblem(name)) return problem;
  if (std::find(kReservedEvents.begin(), kReservedEvents.end(), name) != kReservedEvents.end()) {
    return "the name is reserved for the SDK's own events";
  }
  return std::nullopt;
}

// Reserved event names are not looked up here, so "error" is accepted as a parameter name although
// it is refused as an event.
std::optional<std::string> ParameterNameProblem(std::string_view name) { return NameProblem(name); }

std::optional<std::string> TextValueProblem(std::string_view text) {
  // UTF-8 continuation bytes have 10 as their top bits and are skipped. For the two bytes C3 A9 of
  // "é", C3 gives C0 and counts, while A9 gives 80 and does not, so the result is one character.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  if (static_cast<std::size_t>(characters) > FirebaseLimits::kMaxTextLength) {
    return "the text is longer than 100 characters";
  }
  return std::nullopt;
}

}  // namespace Platform::Analytics
