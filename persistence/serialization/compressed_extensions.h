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
    const Engine::Json envelope = ReadEnvelope(GzipDecompress(bytes));
    if (envelope.value("$type", "") != Engine::TypeName<T>()) {
      throw Engine::JsonError("the bytes hold a '" + envelope.value("$type", "") + "', not a '" +
                              std::string(Engine::TypeName<T>()) + "'");
    }
    T value{};
    Engine::FromJsonValue(envelope.at("value"), value);
    return value;
  }

 private:
  static Engine::Json ReadEnvelope(const std::vector<std::uint8_t>& inner);
};

}  // namespace Kivo::Extensions
