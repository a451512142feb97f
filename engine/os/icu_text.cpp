/*
 * Converts between UTF-8 and UTF-16 with lambdas that ReadIcuText calls once, or twice when its
 * first buffer is too small.
 */
#include "engine/os/icu_text.h"

#include <unicode/ustring.h>

namespace Engine::Internal {

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  return ReadIcuText<char>([text](char* buffer, std::int32_t capacity, UErrorCode* status) {
    std::int32_t length = 0;
    u_strToUTF8WithSub(buffer, capacity, &length, text.data(), static_cast<std::int32_t>(text.size()), kReplacement,
                       nullptr, status);
    // ICU sets the length to the full size needed even on overflow, and ReadIcuText sizes its
    // second buffer by it.
    return length;
  });
}

std::u16string ToUtf16(std::string_view text) {
  return ReadIcuText<char16_t>([text](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
    std::int32_t length = 0;
    u_strFromUTF8WithSub(buffer, capacity, &length, text.data(), static_cast<std::int32_t>(text.size()), kReplacement,
                         nullptr, status);
    return length;
  });
}

}  // namespace Engine::Internal
