/*
 * Unpacks and parses the outer object of a compressed record, with the unpacked size capped before
 * the CBOR parser runs.
 */
#include "persistence/serialization/compressed_extensions.h"

namespace Kivo::Extensions {

Engine::Json CompressedExtensions::ReadEnvelope(std::span<const std::uint8_t> bytes) {
  Engine::Json envelope;
  try {
    envelope = Engine::ParseCbor(GzipDecompress(bytes, Engine::kJsonMaxBytes));
  } catch (const Engine::JsonError& error) {
    throw Engine::JsonError(std::string("not a serialized object: ") + error.what());
  }
  // Only "value" is required here; ToDeserializeCompressed checks "$type" itself.
  if (!envelope.is_object() || !envelope.contains("value")) throw Engine::JsonError("not a serialized object");
  return envelope;
}

}  // namespace Kivo::Extensions
