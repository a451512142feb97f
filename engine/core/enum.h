#pragma once

// Enumerations whose member names are known at run time. The members are listed once:
//
//   ENGINE_ENUM(QualityLevel, int, Low = 1, Medium = 2, High = 3)
//
//   Engine::ToString(QualityLevel::High)            // "High"
//   Engine::ParseEnumName<QualityLevel>("High")     // QualityLevel::High; exact case only
//
// Use ENGINE_ENUM at namespace scope and ENGINE_NESTED_ENUM inside a class.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/for_each.h"

namespace Engine {

template <class E, std::size_t N>
struct EnumInfo {
  std::array<E, N> Values;
  std::array<std::string_view, N> Names;
};

namespace Internal {

// Lets "Member = 3" be evaluated as the value of Member, whatever follows it.
template <class U>
struct IgnoreAssign {
  U Value;
  constexpr explicit IgnoreAssign(U value) : Value(value) {}
  template <class Any>
  constexpr IgnoreAssign& operator=(Any) {
    return *this;
  }
};

constexpr std::string_view TrimEnumerator(std::string_view text) {
  const auto end = text.find_first_of(" =\t\n");
  return end == std::string_view::npos ? text : text.substr(0, end);
}

template <class E, class U, std::size_t N>
constexpr EnumInfo<E, N> MakeEnumInfo(const U (&values)[N], const std::string_view (&names)[N]) {
  EnumInfo<E, N> info{};
  for (std::size_t i = 0; i < N; ++i) {
    info.Values[i] = static_cast<E>(values[i]);
    info.Names[i] = TrimEnumerator(names[i]);
  }
  return info;
}

}  // namespace Internal

#define ENGINE_ENUM_VALUE_(member) \
  ((::Engine::Internal::IgnoreAssign<std::underlying_type_t<EngineRaw_>>)EngineRaw_::member).Value,
#define ENGINE_ENUM_NAME_(member) std::string_view(#member),

#define ENGINE_ENUM_INFO_(prefix, Name, Underlying, ...)                                        \
  enum class Name : Underlying { __VA_ARGS__ };                                                \
  prefix constexpr auto EngineEnumInfo(Name) {                                                 \
    enum EngineRaw_ : Underlying { __VA_ARGS__ };                                              \
    constexpr Underlying values[] = {ENGINE_FOR_EACH(ENGINE_ENUM_VALUE_, __VA_ARGS__)};        \
    constexpr std::string_view names[] = {ENGINE_FOR_EACH(ENGINE_ENUM_NAME_, __VA_ARGS__)};    \
    return ::Engine::Internal::MakeEnumInfo<Name>(values, names);                              \
  }

#define ENGINE_ENUM(Name, Underlying, ...) ENGINE_ENUM_INFO_(, Name, Underlying, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Name, Underlying, ...) ENGINE_ENUM_INFO_(friend, Name, Underlying, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EngineEnumInfo(E{}); };

template <NamedEnum E>
inline constexpr auto kEnumInfo = EngineEnumInfo(E{});

template <NamedEnum E>
constexpr std::span<const E> EnumValues() {
  return kEnumInfo<E>.Values;
}

// The member's name; a value without a member is written as its decimal number.
template <class E>
  requires std::is_enum_v<E>
std::string ToString(E value) {
  if constexpr (NamedEnum<E>) {
    const auto& info = kEnumInfo<E>;
    for (std::size_t i = 0; i < info.Values.size(); ++i) {
      if (info.Values[i] == value) return std::string(info.Names[i]);
    }
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member with exactly this name.
template <NamedEnum E>
constexpr std::optional<E> ParseEnumName(std::string_view name) {
  const auto& info = kEnumInfo<E>;
  for (std::size_t i = 0; i < info.Names.size(); ++i) {
    if (info.Names[i] == name) return info.Values[i];
  }
  return std::nullopt;
}

}  // namespace Engine
