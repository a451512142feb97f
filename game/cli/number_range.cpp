#include "game/cli/number_range.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace App::Cli {

namespace {

// The whole text as a number of type T, or nothing.
template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Long input is cut, so that the line stays short whatever was typed.
std::string Quoted(const std::string& text) {
  constexpr std::size_t kShown = 24;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

template <class T>
CLI::Validator InRange(T low, T high, const char* kind) {
  const std::string range = fmt::format("{} from {} to {}", kind, low, high);
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        const auto value = Parse<T>(text);
        const bool inRange = value && std::isfinite(static_cast<double>(*value)) && *value >= low && *value <= high;
        return inRange ? std::string() : Quoted(text) + " is not " + range;
      },
      fmt::format("{} to {}", low, high));
}

}  // namespace

CLI::Validator WholeNumberIn(long long low, long long high) { return InRange(low, high, "a whole number"); }

CLI::Validator NumberIn(double low, double high) { return InRange(low, high, "a number"); }

}  // namespace App::Cli
