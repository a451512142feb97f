#pragma once

// Animation parameter identifiers: one stable integer per parameter name, the same in
// every run and on every platform.
//
//   static const int kThrow = AnimationsExtensions::ToAnimatorHash("Throw");
//   AnimationsExtensions::ToAnimatorHash(PlayerState::Reload);   // the hash of "Reload"

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/enum.h"

namespace Kivo::Extensions {

class AnimationsExtensions {
 public:
  // The CRC-32 of the name's bytes, as a signed 32-bit integer.
  static std::int32_t ToAnimatorHash(std::string_view name);

  template <class TEnum>
  requires std::is_enum_v<TEnum>
  static std::int32_t ToAnimatorHash(TEnum name) { return ToAnimatorHash(std::string_view(Engine::ToString(name))); }
};

}  // namespace Kivo::Extensions
