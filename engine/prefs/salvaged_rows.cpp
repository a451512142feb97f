#include "engine/prefs/salvaged_rows.h"

#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/sqlite_cells.h"

namespace Engine::Internal {

namespace {

// Probes into the parts that failed to read; each is two short reads.
constexpr int kProbes = 64;

// One end of a range of keys; nullopt lies past every key (below or above, by its end).
using Bound = std::optional<std::string>;
using Visit = std::function<void(std::string key, std::string_view kind, const StoredCell& cell)>;

// How far a walk through the keys got: the last key it read, and whether it reached the
// end of its range (or stopped at a part that does not read).
struct Walk {
  Bound Last;
  bool Reached = false;
};

// A key strictly between `low` and `high`, halfway when keys are read as fractions in
// base 256 (a high past every key is 1); nullopt when there is none.
std::optional<std::string> Between(const Bound& low, const Bound& high) {
  const std::string bottom = low.value_or("");
  const std::size_t length = std::max(bottom.size(), high ? high->size() : std::size_t{0}) + 1;
  // sum[0] is the whole part of bottom + top.
  std::vector<int> sum(length + 1, 0);
  for (std::size_t i = 0; i < bottom.size(); ++i) sum[i + 1] += static_cast<unsigned char>(bottom[i]);
  if (high) {
    for (std::size_t i = 0; i < high->size(); ++i) sum[i + 1] += static_cast<unsigned char>((*high)[i]);
  } else {
    sum[0] = 1;
  }
  for (std::size_t i = length; i > 0; --i) {
    sum[i - 1] += sum[i] / 256;
    sum[i] %= 256;
  }
  std::string middle;
  int carried = sum[0];
  for (std::size_t i = 1; i <= length; ++i) {
    const int digits = carried * 256 + sum[i];
    middle.push_back(static_cast<char>(digits / 2));
    carried = digits % 2;
  }
  if (carried != 0) middle.push_back(static_cast<char>(0x80));
  while (!middle.empty() && middle.back() == '\0') middle.pop_back();
  if (middle <= bottom || (high && middle >= *high)) return std::nullopt;
  return middle;
}

// A damaged store file opened for reading only, walked through its keys in order.
class DamagedFile {
 public:
  explicit DamagedFile(const std::filesystem::path& file) {
    auto journal = file;
    journal += "-wal";
    std::error_code error;
    const auto journalSize = std::filesystem::file_size(journal, error);
    // The journal may hold the latest saves: a plain reader reads it (and makes the
    // shared-memory file beside it). Without one nothing beside the file is made.
    _open = (!error && journalSize > 0 && Connect(file.string(), SQLITE_OPEN_READONLY)) ||
            Connect(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  ~DamagedFile() { Disconnect(); }
  DamagedFile(const DamagedFile&) = delete;
  DamagedFile& operator=(const DamagedFile&) = delete;

  bool IsOpen() const { return _open; }

  // The rows from `from` on, up to below `to`.
  Walk Up(const std::string& from, const Bound& to, const Visit& visit) {
    BindText(_up, 1, from);
    BindBelow(_up, 2, to);
    return Run(_up, true, std::nullopt, visit);
  }

  // The rows below `from`, down to above `to`.
  Walk Down(const Bound& from, const Bound& to, const Visit& visit) {
    BindBelow(_down, 1, from);
    BindText(_down, 2, to.value_or(""));
    return Run(_down, false, to, visit);
  }

 private:
  bool Connect(const std::string& location, int flags) {
    Disconnect();
    return sqlite3_open_v2(location.c_str(), &_db, flags, nullptr) == SQLITE_OK &&
           // More of the damage shows as an error instead of a made-up row.
           sqlite3_exec(_db, "PRAGMA cell_size_check = ON;", nullptr, nullptr, nullptr) == SQLITE_OK &&
           Prepare("SELECT key, kind, value FROM prefs WHERE key >= ?1 AND key < ?2 ORDER BY key;", _up) &&
           Prepare("SELECT key, kind, value FROM prefs WHERE key < ?1 AND key >= ?2 ORDER BY key DESC;", _down);
  }

  bool Prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) == SQLITE_OK;
  }

  void Disconnect() {
    sqlite3_finalize(_up);
    sqlite3_finalize(_down);
    sqlite3_close(_db);
    _up = _down = nullptr;
    _db = nullptr;
  }

  // Texts sort below blobs: an empty blob is above every text key.
  static void BindBelow(sqlite3_stmt* statement, int index, const Bound& bound) {
    if (bound) {
      BindText(statement, index, *bound);
    } else {
      sqlite3_bind_zeroblob(statement, index, 0);
    }
  }

  // Steps through the rows until the end, an error or a key out of order (a damaged
  // page can send the walk back); `stop` is a key that ends the walk unread.
  static Walk Run(sqlite3_stmt* statement, bool ascending, const Bound& stop, const Visit& visit) {
    Walk walk;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      std::string key = ColumnText(statement, 0);
      if (stop && key == *stop) {
        code = SQLITE_DONE;
        break;
      }
      if (walk.Last && (ascending ? key <= *walk.Last : key >= *walk.Last)) break;
      walk.Last = key;
      visit(std::move(key), ColumnText(statement, 1), ReadCell(statement, 2));
    }
    walk.Reached = code == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return walk;
  }

  sqlite3* _db = nullptr;
  sqlite3_stmt* _up = nullptr;
  sqlite3_stmt* _down = nullptr;
  bool _open = false;
};

}  // namespace

SalvagedRows SalvageRows(const std::filesystem::path& file) {
  SalvagedRows salvaged;
  DamagedFile damaged(file);
  if (!damaged.IsOpen()) {
    salvaged.Whole = false;
    return salvaged;
  }
  std::set<std::string, std::less<>> lost;
  const Visit take = [&](std::string key, std::string_view kind, const StoredCell& cell) {
    // A key met again by another walk is the same row.
    if (salvaged.Rows.contains(key) || lost.contains(key)) return;
    auto decoded = DecodePrefsValue(kind, cell);
    if (decoded.Value) {
      salvaged.Rows.emplace(std::move(key), std::move(*decoded.Value));
    } else {
      lost.insert(std::move(key));
    }
  };
  // The ranges not read yet, each between two keys (both left out), broadest first.
  std::deque<std::pair<Bound, Bound>> unread;
  const Walk up = damaged.Up("", std::nullopt, take);
  if (!up.Reached) {
    salvaged.Whole = false;
    const Walk down = damaged.Down(std::nullopt, up.Last, take);
    if (!down.Reached) unread.emplace_back(up.Last, down.Last);
  }
  for (int probe = 0; probe < kProbes && !unread.empty(); ++probe) {
    const auto [low, high] = unread.front();
    unread.pop_front();
    const auto middle = Between(low, high);
    if (!middle) continue;
    const Walk above = damaged.Up(*middle, high, take);
    if (!above.Reached) unread.emplace_back(above.Last ? above.Last : middle, high);
    const Walk below = damaged.Down(middle, low, take);
    if (!below.Reached) unread.emplace_back(low, below.Last ? below.Last : middle);
  }
  salvaged.Lost = lost.size();
  return salvaged;
}

}  // namespace Engine::Internal
