/*
 * Layers uncommitted changes over an SQLite database: writes gather in a pending set, reads look
 * there first and fall through to the database, and a save commits the set and clears it only on
 * success. A store whose file could not be written yet reads from a read-only or in-memory
 * database until a save with changes swaps in a writable one. A commit that was not synced raises
 * a flag, which a durable commit or a checkpoint lowers again.
 */
#include "engine/prefs/prefs_store.h"

#include <cmath>
#include <map>

#include "engine/console/console.h"
#include "engine/prefs/prefs_database.h"

namespace Engine {

namespace {

using Internal::PrefsDatabase;

void LogStoreError(const std::string& message) { Console::LogError("Preferences store: " + message); }

}  // namespace

PrefsStore::PrefsStore() : _database(std::make_unique<PrefsDatabase>()) {}

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> database) : _database(std::move(database)) {}

PrefsStore::Opening PrefsStore::Open(const std::filesystem::path& file, PrefsAccess access) {
  auto database = std::make_unique<PrefsDatabase>(file, access);
  Opening opening;
  opening.Status = database->Status();
  opening.Error = database->Error();
  opening.FoundFormatVersion = database->FoundFormatVersion();
  // make_unique cannot reach the private constructor, hence the plain new.
  if (opening.Status == PrefsOpenStatus::Opened) opening.Store.reset(new PrefsStore(std::move(database)));
  return opening;
}

PrefsStore::Opening PrefsStore::OpenUntilWritable(const std::filesystem::path& file) {
  auto opening = Open(file, PrefsAccess::Read);
  // With no file to read, an empty database in memory stands in; the first save that can open the
  // path creates the file.
  if (opening.Status == PrefsOpenStatus::Missing) {
    opening.Store.reset(new PrefsStore());
    opening.Status = PrefsOpenStatus::Opened;
  }
  if (opening.Store) opening.Store->_fileToWrite = file;
  return opening;
}

PrefsStore::~PrefsStore() {
  // Nothing is pending, but earlier commits may still need a checkpoint. The durable commit below
  // covers those too, so that path makes no separate call.
  if (_pending.IsEmpty()) {
    MakeDurable();
    return;
  }
  CommitPending(true, true);
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
  // SQLite turns a bound NaN into NULL, which the NOT NULL value column refuses, so it must not
  // get into the pending set.
  if (const auto* real = std::get_if<float>(&value); real != nullptr && std::isnan(*real)) {
    LogStoreError("'" + std::string(key) + "' cannot hold NaN; it keeps its value");
    return;
  }
  const auto* text = std::get_if<std::string>(&value);
  const std::size_t limit = _database->MaxValueBytes();
  if ((text != nullptr && text->size() > limit) || key.size() > limit) {
    LogStoreError("a key or value of more than " + std::to_string(limit) + " bytes cannot be stored under '" +
                  std::string(key.substr(0, 40)) + "'; it keeps its value");
    return;
  }
  _pending.Set(key, std::move(value));
  // The old report no longer applies: if the key is found unreadable again later, that is a new
  // error line.
  Forget(key);
}

PrefsStore::Lookup PrefsStore::Find(std::string_view key, PrefsValue& value) {
  // A null pointer means no pending change, an empty optional a pending deletion. The deletion has
  // to answer Missing here, or the row still stored would show through.
  if (const auto* change = _pending.Find(key)) {
    if (!*change) return Lookup::Missing;
    value = **change;
    return Lookup::Found;
  }
  PrefsDatabase::Row row;
  switch (_database->Read(key, row)) {
    case PrefsDatabase::ReadStatus::Missing:
      return Lookup::Missing;
    case PrefsDatabase::ReadStatus::Failed:
      LogStoreError("reading '" + std::string(key) + "' failed: " + _database->Error());
      return Lookup::Failed;
    case PrefsDatabase::ReadStatus::Found:
      break;
  }
  auto decoded = DecodePrefsValue(row.Kind, row.Cell);
  if (!decoded.Value) {
    ReportUnreadable(key, decoded.Problem);
    return Lookup::Unreadable;
  }
  value = std::move(*decoded.Value);
  return Lookup::Found;
}

std::optional<PrefsValue> PrefsStore::Get(std::string_view key) {
  PrefsValue value;
  if (Find(key, value) != Lookup::Found) return std::nullopt;
  return value;
}

// A failed read gives false too, so false alone does not prove that the key is absent.
bool PrefsStore::Has(std::string_view key) {
  PrefsValue value;
  const auto lookup = Find(key, value);
  return lookup == Lookup::Found || lookup == Lookup::Unreadable;
}

void PrefsStore::Delete(std::string_view key) {
  _pending.Delete(key);
  Forget(key);
}

void PrefsStore::DeleteAll() {
  _pending.DeleteAll();
  _reportedUnreadable.clear();
}

void PrefsStore::ReportUnreadable(std::string_view key, const std::string& problem) {
  if (!_reportedUnreadable.emplace(key).second) return;
  LogStoreError("the value of '" + std::string(key) + "' cannot be read (" + problem + "); it reads as the default");
}

void PrefsStore::Forget(std::string_view key) {
  if (const auto found = _reportedUnreadable.find(key); found != _reportedUnreadable.end()) {
    _reportedUnreadable.erase(found);
  }
}

bool PrefsStore::Save(bool durable) {
  // A durable save has work even without changes, since earlier commits may not be synced yet.
  if (_pending.IsEmpty()) return !durable || MakeDurable();
  return CommitPending(durable, false);
}

bool PrefsStore::CommitPending(bool durable, bool closing) {
  if (std::string error; !_fileToWrite.empty() && !OpenForWriting(error)) {
    ReportUnsaved("'" + _fileToWrite.string() + "' cannot be opened for writing: " + error, closing);
    return false;
  }
  if (!_database->Commit(_pending, durable)) {
    ReportUnsaved(_database->Error(), closing);
    return false;
  }
  _pending.Clear();
  // Plain assignment is enough: a durable commit also covers the commits before it, and any other
  // leaves something to sync.
  _undurable = !durable;
  return true;
}

bool PrefsStore::OpenForWriting(std::string& error) {
  // The pending changes were made over what was read, and apply to the file as it
  // stands: the one game of a data directory is the only one that writes its store.
  auto database = std::make_unique<PrefsDatabase>(_fileToWrite, PrefsAccess::Create);
  if (database->Status() != PrefsOpenStatus::Opened) {
    error = database->Error();
    return false;
  }
  Console::Log("Preferences store: '" + _fileToWrite.string() + "' can be written now; saving goes on normally");
  // The swap waits until the new database has opened, so a failed attempt leaves the old one
  // serving reads. Clearing the path stops later saves from opening the file again.
  _database = std::move(database);
  _fileToWrite.clear();
  return true;
}

void PrefsStore::ReportUnsaved(const std::string& why, bool closing) const {
  LogStoreError(
      "saving failed: " + why + "; the unsaved changes (" + std::to_string(_pending.Size()) + ") " +
      (closing ? "are lost as the store closes" : "are kept and saved again at the next save; the game goes on"));
}

std::size_t PrefsStore::RemovedByLastSave() const { return _database->RemovedByLastCommit(); }

bool PrefsStore::MakeDurable() {
  if (!_undurable) return true;
  if (!_database->Checkpoint()) {
    LogStoreError("making the saves durable failed: " + _database->Error() +
                  "; they are saved, but a power loss could still undo the latest");
    // The flag stays set, so the next durable save or the closing of the store tries again.
    return false;
  }
  _undurable = false;
  return true;
}

PrefsStore::Listing PrefsStore::List() {
  Listing listing;
  std::vector<std::pair<std::string, PrefsDatabase::Row>> rows;
  if (!_database->ReadAll(rows)) {
    LogStoreError("listing the keys failed after " + std::to_string(rows.size()) + " keys: " + _database->Error());
    listing.Complete = false;
  }
  // Sorted by key, so pending keys take their place among the stored ones. With a=1 and b=2
  // stored, and b deleted and c=3 pending, the listing is a=1, c=3.
  std::map<std::string, PrefsValue, std::less<>> values;
  for (auto& [key, row] : rows) {
    // Skipped before decoding: an unreadable value that is about to be replaced or deleted is
    // neither reported nor makes the listing incomplete.
    if (_pending.Find(key) != nullptr) continue;
    auto decoded = DecodePrefsValue(row.Kind, row.Cell);
    if (decoded.Value) {
      values.emplace(key, std::move(*decoded.Value));
    } else {
      ReportUnreadable(key, decoded.Problem);
      listing.Complete = false;
    }
  }
  for (const auto& [key, change] : _pending.Changes()) {
    if (change) values.insert_or_assign(key, *change);
  }
  for (auto& [key, value] : values) listing.Entries.push_back({key, std::move(value)});
  return listing;
}

}  // namespace Engine
