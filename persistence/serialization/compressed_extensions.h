#pragma once

// Any record as GZip-compressed bytes and back. Inside the GZip member is CBOR (RFC 8949)
// of {"$type": <type name>, "value": <the record as JSON>}, so reading checks that the
// bytes hold the type asked for.
//
//   auto bytes = CompressedExtensions::ToSerializeCompressed(progress);
//   auto back = CompressedExtensions::ToDeserializeCompressed<ProgressData>(bytes);

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/serialization/json_codec.h"
#include "engine/serialization/quoted_input.h"
#include "persistence/serialization/gzip.h"

namespace Kivo::Extensions {

class CompressedExtensions {
 public:
  template <class T>
  static std::vector<std::uint8_t> ToSerializeCompressed(const T& value) {
    Engine::Json envelope = Engine::Json::object();
    envelope["$type"] = std::string(Engine::TypeName<T>());
    envelope["value"] = Engine::ToJsonValue(value);
    const auto inner = Engine::Json::to_cbor(envelope);
    return GzipCompress(inner);
  }

  // Throws GzipError or Engine::JsonError for bytes that do not hold a T.
  template <class T>
  static T ToDeserializeCompressed(std::span<const std::uint8_t> bytes) {
    const Engine::Json envelope = ReadEnvelope(bytes);
    const auto type = envelope.find("$type");
    if (type == envelope.end() || !type->is_string() || *type != Engine::TypeName<T>()) {
      throw Engine::JsonError("the bytes hold " +
                              (type != envelope.end() && type->is_string()
                                   ? Engine::QuoteInput(type->get<std::string>())
                                   : std::string("no type name")) +
                              ", not a '" + std::string(Engine::TypeName<T>()) + "'");
    }
    T value{};
    Engine::FromJsonValue(envelope.at("value"), value);
    return value;
  }

 private:
  // The envelope inside the GZip member, read under the JSON reader's limits.
  static Engine::Json ReadEnvelope(std::span<const std::uint8_t> bytes);
};

}  // namespace Kivo::Extensions
