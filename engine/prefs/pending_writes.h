#pragma once

// The changes made to a store since its last successful commit, kept in memory until a
// commit writes them all in one transaction. A commit that fails leaves them here, so
// the next save writes them again and reads go on seeing them.
//
//   PendingWrites pending;
//   pending.Set("Volume", std::int32_t{7});
//   pending.Find("Volume");   // the change: Volume holds 7
//   pending.Clear();          // after the commit went through

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_value.h"

namespace Engine::Internal {

class PendingWrites {
 public:
  // The pending state of one key: its new value, or nullopt when it is deleted.
  using Change = std::optional<PrefsValue>;

  void Set(std::string_view key, PrefsValue value);
  void Delete(std::string_view key);
  // Deletes every key, the stored ones included.
  void DeleteAll();
  void Clear();

  bool IsEmpty() const { return !_deletesAll && _changes.empty(); }
  std::size_t Size() const { return _changes.size() + (_deletesAll ? 1 : 0); }
  bool DeletesAll() const { return _deletesAll; }
  // What the pending changes say of `key`; nullptr when they leave it as stored.
  const Change* Find(std::string_view key) const;
  const std::map<std::string, Change, std::less<>>& Changes() const { return _changes; }

 private:
  std::map<std::string, Change, std::less<>> _changes;
  bool _deletesAll = false;
};

}  // namespace Engine::Internal
