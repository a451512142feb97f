/*
 * Folds the edits of each key into its latest one, so that a commit has at most one change per key
 * to write, after one sweep of the table when everything was deleted.
 */
#include "engine/prefs/pending_writes.h"

namespace Engine::Internal {

namespace {

// Find returns a pointer, so a deletion without an entry of its own needs an object that outlives
// the call.
const PendingWrites::Change kDeleted;

}  // namespace

void PendingWrites::Set(std::string_view key, PrefsValue value) {
  const auto found = _changes.find(key);
  if (found != _changes.end()) {
    found->second = std::move(value);
  } else {
    _changes.emplace(std::string(key), std::move(value));
  }
}

void PendingWrites::Delete(std::string_view key) {
  // DeleteAll already covers the stored row, so dropping a newer value is enough.
  if (_deletesAll) {
    if (const auto found = _changes.find(key); found != _changes.end()) _changes.erase(found);
    return;
  }
  const auto found = _changes.find(key);
  if (found != _changes.end()) {
    found->second.reset();
  } else {
    _changes.emplace(std::string(key), std::nullopt);
  }
}

void PendingWrites::DeleteAll() {
  _changes.clear();
  _deletesAll = true;
}

void PendingWrites::Clear() {
  _changes.clear();
  _deletesAll = false;
}

const PendingWrites::Change* PendingWrites::Find(std::string_view key) const {
  if (const auto found = _changes.find(key); found != _changes.end()) return &found->second;
  return _deletesAll ? &kDeleted : nullptr;
}

}  // namespace Engine::Internal
