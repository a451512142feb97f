#pragma once

// The engine's JSON value: nlohmann's, with members kept in insertion order, and the one
// reader of outside JSON. Settings, data assets, catalogues, templates, scenes, text
// assets and stored records are all read through ParseJson (or ParseCbor for the binary
// form), so they share its limits: a text of at most kJsonMaxBytes, nested at most
// kJsonMaxDepth levels. Reading takes time linear in the text whatever its shape.
//
//   Engine::Json json = Engine::ParseJson(R"({"Lives": 3})");   // throws JsonError

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

// Text that is not what a reader expects: wrong JSON type, number out of range, syntax,
// a text beyond the reader's limits.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kJsonMaxBytes = 16 * 1024 * 1024;
inline constexpr int kJsonMaxDepth = 256;

// Parses JSON text; throws JsonError with the parser's message (its quoted part cut
// short) or the limit that was passed. Of repeated member names the last value counts.
Json ParseJson(std::string_view text);
// Parses CBOR (RFC 8949) under the same limits.
Json ParseCbor(std::span<const std::uint8_t> bytes);

}  // namespace Engine
