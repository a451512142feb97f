#pragma once

// One preferences store: the values of a store file, or of memory alone. Changes wait
// in memory until Save commits them, all in one transaction; a save that fails keeps
// them for the next one, and reads see them all along. A value that cannot be read is
// an error line (once per value) and reads like an absent key, never a guess.
//
//   auto opening = Engine::PrefsStore::Open(file, Engine::PrefsAccess::Read);
//   if (opening.Store) {
//     for (const auto& entry : opening.Store->List().Entries) ...
//   }

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pending_writes.h"
#include "engine/prefs/prefs_open.h"
#include "engine/prefs/prefs_value.h"

namespace Engine {

namespace Internal {
class PrefsDatabase;
}

class PrefsStore {
 public:
  struct Entry {
    std::string Key;
    PrefsValue Value;
  };
  struct Listing {
    std::vector<Entry> Entries;
    // False when a row could not be read: the entries are not the whole store.
    bool Complete = true;
  };
  enum class Lookup { Found, Missing, Unreadable, Failed };
  struct Opening {
    std::unique_ptr<PrefsStore> Store;  // nullptr unless Status is Opened
    PrefsOpenStatus Status = PrefsOpenStatus::Unavailable;
    std::string Error;
    int FoundFormatVersion = 0;
  };

  // An empty store in memory alone.
  PrefsStore();
  static Opening Open(const std::filesystem::path& file, PrefsAccess access);
  // For a `file` that cannot be opened for writing now (a full disk, a read-only
  // folder): a store that reads what the file holds (nothing when there is no file) and
  // tries to open it for writing at every Save that has changes, keeping them pending
  // until one can; from then on it saves normally. No store when the file is there but
  // cannot be read either.
  static Opening OpenUntilWritable(const std::filesystem::path& file);
  // Saves what is pending, durably; a failure is an error line.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A NaN, or a text longer than the store holds, is an error line and changes nothing.
  void Set(std::string_view key, PrefsValue value);
  // Found: `value` holds it. Unreadable: the key holds a value that does not fit its kind.
  // Failed: reading the file failed. Both are error lines.
  Lookup Find(std::string_view key, PrefsValue& value);
  std::optional<PrefsValue> Get(std::string_view key);
  // True for a key that holds an unreadable value too.
  bool Has(std::string_view key);
  void Delete(std::string_view key);
  void DeleteAll();
  // Commits the pending changes in one transaction, durable on disk before it returns
  // when `durable` (then the saves before it are durable too). False when it failed: the
  // changes stay pending, with an error line.
  bool Save(bool durable = false);
  // How many stored keys the last Save that wrote something deleted.
  std::size_t RemovedByLastSave() const;
  Listing List();
  std::size_t PendingCount() const { return _pending.Size(); }

 private:
  explicit PrefsStore(std::unique_ptr<Internal::PrefsDatabase> database);
  // Commits the pending changes, opening the file for writing first while it waits for
  // that; a failure is an error line saying what becomes of the changes.
  bool CommitPending(bool durable, bool closing);
  bool OpenForWriting(std::string& error);
  void ReportUnsaved(const std::string& why, bool closing) const;
  bool MakeDurable();
  // One error line per unreadable value, until the key is written or deleted.
  void ReportUnreadable(std::string_view key, const std::string& problem);
  void Forget(std::string_view key);

  std::unique_ptr<Internal::PrefsDatabase> _database;
  // The file to open for writing at the next save; empty once _database writes it.
  std::filesystem::path _fileToWrite;
  Internal::PendingWrites _pending;
  // Commits since the last durable point that a power loss could still undo.
  bool _undurable = false;
  std::set<std::string, std::less<>> _reportedUnreadable;
};

}  // namespace Engine
