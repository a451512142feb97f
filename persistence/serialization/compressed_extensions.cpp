#include "persistence/serialization/compressed_extensions.h"

namespace Kivo::Extensions {

Engine::Json CompressedExtensions::ReadEnvelope(const std::vector<std::uint8_t>& inner) {
  Engine::Json envelope;
  try {
    envelope = Engine::Json::from_cbor(inner);
  } catch (const Engine::Json::exception& error) {
    throw Engine::JsonError(std::string("not a serialized object: ") + error.what());
  }
  if (!envelope.is_object() || !envelope.contains("value")) throw Engine::JsonError("not a serialized object");
  return envelope;
}

}  // namespace Kivo::Extensions
