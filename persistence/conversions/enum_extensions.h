#pragma once

// Enumerations from text or from a sibling enumeration, never failing, and the line for
// the fall-through branch of a choice over an enumeration:
//
//   auto level = EnumExtensions::ToEnumOrDefault("High", QualityLevel::Low);
//   default: EnumExtensions::ToEnumUnknown(state);   // "Unknown type '7' in enum 'PlayerState'"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/enum.h"
#include "engine/core/type_name.h"
#include "persistence/conversions/number_parsing.h"

namespace Kivo::Extensions {

class EnumExtensions {
 public:
  // The member named by `value` (exact case, white space around ignored), a decimal
  // number, or a comma-separated list of members (their bitwise union); else the default.
  template <Engine::NamedEnum TEnum>
  static TEnum ToEnumOrDefault(std::string_view value, TEnum defaultValue) {
    return Parse<TEnum>(value).value_or(defaultValue);
  }

  // The member of TEnum with the same name as `value`'s member.
  template <Engine::NamedEnum TEnum, class TOther>
  requires std::is_enum_v<TOther>
  static TEnum ToEnumOrDefault(TOther value, TEnum defaultValue) {
    return Engine::ParseEnumName<TEnum>(Engine::ToString(value)).value_or(defaultValue);
  }

  template <class TEnum>
  static void ToEnumUnknown(TEnum enumValue) {
    ToEnumUnknown(enumValue, Engine::TypeName<TEnum>());
  }

  // For an enumeration that the line names otherwise, such as an outside SDK's type
  // that our stand-in calls by another name.
  template <class TEnum>
  static void ToEnumUnknown(TEnum enumValue, std::string_view enumName) {
    Error(fmt::format("Unknown type '{0}' in enum '{1}'", Engine::ToString(enumValue), enumName));
  }

  template <class TEnum>
  static void ToEnumTypeUnknown(TEnum enumValue) {
    Error(fmt::format("Unknown type '{0}'", Engine::ToString(enumValue)));
  }

 private:
  template <Engine::NamedEnum TEnum>
  static std::optional<TEnum> Parse(std::string_view value) {
    using Underlying = std::underlying_type_t<TEnum>;
    value = Internal::TrimWhiteSpace(value);
    // A number beyond the underlying type's range names no value of TEnum.
    using Limits = std::numeric_limits<Underlying>;
    constexpr std::int64_t kMin = std::is_signed_v<Underlying> ? static_cast<std::int64_t>(Limits::min()) : 0;
    constexpr std::int64_t kMax = std::in_range<std::int64_t>(Limits::max()) ? static_cast<std::int64_t>(Limits::max())
                                                                             : std::numeric_limits<std::int64_t>::max();
    if (const auto number = Internal::ParseInteger(value, kMin, kMax)) {
      return static_cast<TEnum>(static_cast<Underlying>(*number));
    }
    Underlying combined{};
    while (true) {
      const auto comma = value.find(',');
      const auto member = Engine::ParseEnumName<TEnum>(Internal::TrimWhiteSpace(value.substr(0, comma)));
      if (!member) return std::nullopt;
      combined = static_cast<Underlying>(combined | static_cast<Underlying>(*member));
      if (comma == std::string_view::npos) return static_cast<TEnum>(combined);
      value = value.substr(comma + 1);
    }
  }

  static void Error(const std::string& msg);
};

}  // namespace Kivo::Extensions
