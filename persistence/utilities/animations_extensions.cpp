/*
 * Hashes a name's bytes with zlib's CRC-32.
 */
#include "persistence/utilities/animations_extensions.h"

#include <zlib.h>

namespace Kivo::Extensions {

std::int32_t AnimationsExtensions::ToAnimatorHash(std::string_view name) {
  const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(name.data()), name.size());
  // Values from 0x80000000 up turn negative: 0xFFFFFFFF becomes -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

}  // namespace Kivo::Extensions
