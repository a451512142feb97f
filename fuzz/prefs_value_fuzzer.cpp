// The decoding of a stored preference: a row's kind and its SQLite cell, whatever bytes
// another program or a damaged file left there. Input: one byte for the kind ("int",
// "float", "text", or the next bytes up to a NUL as a kind of their own), one byte for
// the cell's storage class, then the cell's bytes. Checked each time:
// - a value is given exactly when the cell fits the kind (a 32-bit integer, a float or an
//   infinity, a text), it equals the cell, and it encodes back to a cell that decodes to
//   the same value; otherwise there is a reason;
// - a real store holding the row (written by a plain SQLite connection) answers the
//   same through its own reads: the value, or "unreadable".

#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/console/console.h"
#include "engine/prefs/prefs_store.h"
#include "engine/prefs/prefs_value.h"

namespace {

using Engine::DecodePrefsValue;
using Engine::PrefsValue;
using Engine::StoredCell;

[[noreturn]] void Violated() { std::abort(); }

class QuietSink final : public Engine::ILogSink {
 public:
  void Write(Engine::LogChannel, std::string_view) override {}
};

struct Input {
  std::string Kind;
  StoredCell Cell;
};

template <class T>
T Bits(std::string_view bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
  return value;
}

Input Parse(std::string_view data) {
  constexpr const char* kKinds[] = {"int", "float", "text"};
  Input input;
  const auto kind = static_cast<unsigned char>(data.empty() ? 0 : data[0]);
  data.remove_prefix(data.empty() ? 0 : 1);
  if (kind < 3) {
    input.Kind = kKinds[kind];
  } else {
    const auto end = data.find('\0');
    input.Kind = std::string(data.substr(0, end));
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
  }
  const auto storage = static_cast<unsigned char>(data.empty() ? 0 : data[0]) % 5;
  data.remove_prefix(data.empty() ? 0 : 1);
  switch (storage) {
    case 0:
      input.Cell = std::monostate{};
      break;
    case 1:
      input.Cell = Bits<std::int64_t>(data);
      break;
    case 2:
      input.Cell = Bits<double>(data);
      break;
    case 3:
      input.Cell = std::string(data);
      break;
    default:
      input.Cell = Engine::StoredBlob{std::string(data)};
  }
  return input;
}

// Whether the cell fits the kind, by the store's rules.
bool Fits(const Input& input) {
  if (input.Kind == "int") {
    const auto* integer = std::get_if<std::int64_t>(&input.Cell);
    return integer != nullptr && *integer >= std::numeric_limits<std::int32_t>::min() &&
           *integer <= std::numeric_limits<std::int32_t>::max();
  }
  if (input.Kind == "float") {
    const auto* real = std::get_if<double>(&input.Cell);
    return real != nullptr && !std::isnan(*real) &&
           (std::isinf(*real) || std::abs(*real) <= std::numeric_limits<float>::max());
  }
  return input.Kind == "text" && std::holds_alternative<std::string>(input.Cell);
}

StoredCell Encode(const PrefsValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::int64_t{*integer};
  if (const auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  return std::get<std::string>(value);
}

bool Equal(const PrefsValue& value, const StoredCell& cell) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::get<std::int64_t>(cell) == *integer;
  if (const auto* real = std::get_if<float>(&value)) return *real == static_cast<float>(std::get<double>(cell));
  return std::get<std::string>(value) == std::get<std::string>(cell);
}

void CheckDecoding(const Input& input) {
  const auto decoded = DecodePrefsValue(input.Kind, input.Cell);
  if (decoded.Value.has_value() != Fits(input)) Violated();
  if (!decoded.Value) {
    if (decoded.Problem.empty()) Violated();
    return;
  }
  if (Engine::KindName(*decoded.Value) != input.Kind || !Equal(*decoded.Value, input.Cell)) Violated();
  const auto again = DecodePrefsValue(input.Kind, Encode(*decoded.Value));
  if (again.Value != decoded.Value) Violated();
}

// A store file of this process, with a plain connection beside it to lay rows into it.
class StoreUnderTest {
 public:
  StoreUnderTest() {
    std::string folder = (std::filesystem::temp_directory_path() / "kivo-fuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) Violated();
    _folder = folder;
    auto opening = Engine::PrefsStore::Open(_folder / "prefs.sqlite3", Engine::PrefsAccess::Create);
    if (!opening.Store) Violated();
    _store = std::move(opening.Store);
    // Rows laid in need not reach the disk: the store reads them from the same files.
    if (sqlite3_open((_folder / "prefs.sqlite3").c_str(), &_raw) != SQLITE_OK ||
        sqlite3_exec(_raw, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr) != SQLITE_OK) {
      Violated();
    }
    if (sqlite3_prepare_v2(_raw, "INSERT OR REPLACE INTO prefs VALUES ('Key', ?1, ?2);", -1, &_write, nullptr) !=
        SQLITE_OK) {
      Violated();
    }
  }
  ~StoreUnderTest() {
    sqlite3_finalize(_write);
    sqlite3_close(_raw);
    _store.reset();
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
  }
  StoreUnderTest(const StoreUnderTest&) = delete;
  StoreUnderTest& operator=(const StoreUnderTest&) = delete;

  // Lays the row into the file; false when the table's own checks refuse it.
  bool Write(const Input& input) {
    sqlite3_bind_text(_write, 1, input.Kind.data(), static_cast<int>(input.Kind.size()), SQLITE_TRANSIENT);
    if (const auto* integer = std::get_if<std::int64_t>(&input.Cell)) {
      sqlite3_bind_int64(_write, 2, *integer);
    } else if (const auto* real = std::get_if<double>(&input.Cell)) {
      sqlite3_bind_double(_write, 2, *real);
    } else if (const auto* text = std::get_if<std::string>(&input.Cell)) {
      sqlite3_bind_text(_write, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* blob = std::get_if<Engine::StoredBlob>(&input.Cell)) {
      sqlite3_bind_blob(_write, 2, blob->Bytes.data(), static_cast<int>(blob->Bytes.size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(_write, 2);
    }
    const bool written = sqlite3_step(_write) == SQLITE_DONE;
    sqlite3_reset(_write);
    return written;
  }
  Engine::PrefsStore& Store() { return *_store; }

 private:
  std::filesystem::path _folder;
  std::unique_ptr<Engine::PrefsStore> _store;
  sqlite3* _raw = nullptr;
  sqlite3_stmt* _write = nullptr;
};

void CheckStore(const Input& input) {
  static StoreUnderTest store;
  if (!store.Write(input)) return;
  const auto decoded = DecodePrefsValue(input.Kind, input.Cell);
  PrefsValue value;
  const auto lookup = store.Store().Find("Key", value);
  if (decoded.Value ? lookup != Engine::PrefsStore::Lookup::Found || value != *decoded.Value
                    : lookup != Engine::PrefsStore::Lookup::Unreadable) {
    Violated();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Console::SetSink(std::make_shared<QuietSink>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = Parse({reinterpret_cast<const char*>(data), size});
  CheckDecoding(input);
  CheckStore(input);
  return 0;
}
