/*
 * Makes random identifiers and converts them between sixteen bytes and text. Parse and ToString
 * share DashBefore and kTextLength, so they agree on the layout: bytes in stored order, high digit
 * first. Parse accepts any version and variant; only NewGuid sets those bits.
 */
#include "engine/os/guid.h"

#include <unistd.h>

#include <random>

namespace Engine {

namespace {

// Byte offsets where the text form puts a dash before the byte.
constexpr bool DashBefore(std::size_t byte) { return byte == 4 || byte == 6 || byte == 8 || byte == 10; }
// 32 hex digits and 4 dashes.
constexpr std::size_t kTextLength = 36;

void FillRandom(std::array<std::uint8_t, 16>& bytes) {
  // getentropy either fills the whole buffer or fails, so no partial result needs handling.
  if (getentropy(bytes.data(), bytes.size()) == 0) return;
  // A kernel without the system call: the standard library's device reads /dev/urandom.
  std::random_device device;
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid() {
  std::array<std::uint8_t, 16> bytes;
  FillRandom(bytes);
  // The low four bits stay random: 0xb7 becomes 0x47, and the third group of the text starts with
  // 4.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  // Keeps each `text[at++]` below in range: a full pass reads exactly 36 characters.
  if (text.size() != kTextLength) return std::nullopt;
  std::array<std::uint8_t, 16> bytes{};
  std::size_t at = 0;
  for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
    if (DashBefore(byte) && text[at++] != '-') return std::nullopt;
    const int high = HexValue(text[at++]);
    const int low = HexValue(text[at++]);
    // HexValue gives -1 for a dash too, so a misplaced one is refused here.
    if (high < 0 || low < 0) return std::nullopt;
    bytes[byte] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Guid(bytes);
}

std::string Guid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(kTextLength);
  for (std::size_t byte = 0; byte < _bytes.size(); ++byte) {
    if (DashBefore(byte)) text.push_back('-');
    text.push_back(kDigits[_bytes[byte] >> 4]);
    text.push_back(kDigits[_bytes[byte] & 0x0f]);
  }
  return text;
}

}  // namespace Engine
