#pragma once

// Texts in and out of ICU's C functions, which write into buffers their callers give
// them. The engine calls ICU through its C functions only: kivo-game opens ICU at the
// first call (lazy_libraries/), which a C++ class's vtables and inline members would not
// allow.
//
//   const std::u16string name = Engine::Internal::ReadIcuText<char16_t>(
//       [&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
//         return uloc_getDisplayLanguage("de", "en", buffer, capacity, status);
//       });

#include <unicode/utypes.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Internal {

// Ill-formed units or bytes become U+FFFD, as ICU's own string class makes them.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

// What `fill(buffer, capacity, status)` writes, asked again with room enough when the
// first buffer was too small; empty when it fails.
template <class Char, class Fill>
std::basic_string<Char> ReadIcuText(const Fill& fill) {
  std::basic_string<Char> text(64, Char{});
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = fill(text.data(), static_cast<std::int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && attempt == 0) {
      text.resize(static_cast<std::size_t>(length));
      continue;
    }
    if (U_FAILURE(status) || length < 0) return {};
    text.resize(static_cast<std::size_t>(length));
    return text;
  }
  return {};
}

}  // namespace Engine::Internal
