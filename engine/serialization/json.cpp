/*
 * Turns JSON text or CBOR bytes into a Json value, both through the same Parse. The size is
 * checked first, then nlohmann's event parser drives a LimitedBuilder, which keeps a stack of the
 * open containers and puts each value into the innermost one. Broken limits and parser errors
 * alike reach the caller as JsonError.
 */
#include "engine/serialization/json.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serialization/quoted_input.h"

namespace Engine {

namespace {

constexpr std::size_t kParserMessageLimit = 240;

// Builds the value from the parser's events, refusing nesting beyond the limit before
// anything deeper is read (so no reader recurses without end), and placing each member
// through a hash of its object's names: ordered objects look names up one by one, which
// would make an object of many members quadratic to read.
class LimitedBuilder final : public nlohmann::json_sax<Json> {
 public:
  explicit LimitedBuilder(Json& root) : _root(root) {}

  bool null() override { return Place(nullptr); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(number_integer_t value) override { return Place(value); }
  bool number_unsigned(number_unsigned_t value) override { return Place(value); }
  bool number_float(number_float_t value, const string_t&) override { return Place(value); }
  bool string(string_t& value) override { return Place(std::move(value)); }
  bool binary(binary_t& value) override { return Place(Json::binary(std::move(value))); }

  // The announced element count is left unused, so a CBOR header that claims a huge length
  // reserves no memory here.
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // The name waits in the open object until its value arrives and Insert uses it.
  bool key(string_t& name) override {
    _open.back().Key = std::move(name);
    return true;
  }

  // Throwing ends the parse at once, which is why Parse does not look at the result of sax_parse.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    throw JsonError(CutInput(error.what(), kParserMessageLimit));
  }

 private:
  struct OpenContainer {
    Json* Value;
    std::unordered_map<std::string, std::size_t> Indices;
    std::string Key;
  };

  bool Open(Json container) {
    // The root container counts as a level: 256 may be open together, and the next one is refused
    // before it is placed.
    if (_open.size() >= static_cast<std::size_t>(kJsonMaxDepth)) {
      throw JsonError("nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
    }
    // Placed before the push, because Insert looks for the parent at the top of the stack.
    Json* placed = Insert(std::move(container));
    _open.push_back({placed, {}, {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  bool Place(Json value) {
    Insert(std::move(value));
    return true;
  }

  // Only the innermost open container changes, so the pointers to the outer ones stay valid.
  Json* Insert(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
      return &_root;
    }
    OpenContainer& parent = _open.back();
    if (parent.Value->is_array()) {
      auto& elements = parent.Value->get_ref<Json::array_t&>();
      elements.push_back(std::move(value));
      return &elements.back();
    }
    // The cast reaches the vector beneath the ordered object, so that appending skips the object's
    // own search through its names.
    auto& members = static_cast<Json::object_t::Container&>(parent.Value->get_ref<Json::object_t&>());
    // In {"a":1,"b":2,"a":3} the names get indices 0 and 1, then the second "a" finds 0 and
    // overwrites it, giving {"a":3,"b":2}. The key is copied into the map here, so it can still be
    // moved into the member below.
    const auto [found, added] = parent.Indices.try_emplace(parent.Key, members.size());
    if (!added) {
      members[found->second].second = std::move(value);
      return &members[found->second].second;
    }
    members.emplace_back(std::move(parent.Key), std::move(value));
    return &members.back().second;
  }

  Json& _root;
  std::vector<OpenContainer> _open;
};

void CheckSize(std::size_t size) {
  if (size > kJsonMaxBytes) {
    throw JsonError("the text has " + std::to_string(size) + " bytes, more than the " + std::to_string(kJsonMaxBytes) +
                    " a JSON reader takes");
  }
}

template <class Bytes>
Json Parse(const Bytes& bytes, Json::input_format_t format) {
  CheckSize(bytes.size());
  Json root;
  LimitedBuilder builder(root);
  try {
    Json::sax_parse(bytes.begin(), bytes.end(), &builder, format);
  } catch (const Json::exception& error) {
    // Only the library's exceptions are translated here; a JsonError thrown by the builder is not
    // one of them and passes through unchanged.
    throw JsonError(CutInput(error.what(), kParserMessageLimit));
  }
  return root;
}

}  // namespace

Json ParseJson(std::string_view text) { return Parse(text, Json::input_format_t::json); }

Json ParseCbor(std::span<const std::uint8_t> bytes) { return Parse(bytes, Json::input_format_t::cbor); }

}  // namespace Engine
