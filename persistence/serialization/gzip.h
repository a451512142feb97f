#pragma once

// GZip (RFC 1952) through zlib: one member, nothing before or after it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

namespace Kivo::Extensions {

class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data);
// Throws GzipError for bytes that are not one whole GZip member, or whose content has
// more than `maxBytes` bytes (a small member can unpack to a thousand times its size).
std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> bytes,
                                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace Kivo::Extensions
