#pragma once

// A globally unique identifier: 128 bits, written in the standard text form
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (lowercase hex). NewGuid makes a version 4
// (random) identifier from the operating system's random source.
//
//   const auto id = Engine::Guid::NewGuid();
//   PlayerPrefs::SetString("InstallId", id.ToString());
//   auto back = Engine::Guid::Parse(PlayerPrefs::GetString("InstallId"));

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
 public:
  // The empty identifier, all zero.
  Guid() = default;
  explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

  static Guid NewGuid();
  // The identifier in standard text form (either case); nullopt for anything else.
  static std::optional<Guid> Parse(std::string_view text);

  std::string ToString() const;
  bool IsEmpty() const { return *this == Guid(); }
  const std::array<std::uint8_t, 16>& GetBytes() const { return _bytes; }

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;

 private:
  std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Engine
