/*
 * Carries out one preferences action from the command line and turns its outcome into an exit
 * code. RunPrefsCommand checks the words first, takes the directory lock when an existing store is
 * to be edited, and opens the store for reading or editing. List and Clear then work on the whole
 * store, while get and delete share Look to find their key. Keys and values pass through Escaped
 * in listings and error lines; get writes its value raw.
 */
#include "game/cli/prefs_command.h"

#include <optional>
#include <variant>

#include "engine/console/console.h"
#include "engine/prefs/data_directory_lock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "persistence/conversions/invariant_text.h"

namespace App::Cli {

namespace {

using Engine::PrefsStore;

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Read without a length check, so `text` must not be empty; Escaped calls this only with at
  // least one byte left.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // The range allowed for the second byte. Some lead bytes narrow it, which shuts out overlong
  // forms, surrogates and code points above U+10FFFF: E0 80 80 fails because 80 is below A0, and
  // ED A0 80 because A0 is above 9F.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0, C1, F5 and above, and stray continuation bytes match no branch and keep length 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  // The length tests come first, so byte(1) is not read past the end of a sequence that is cut
  // short.
  if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// One line per entry on a terminal: control characters (C0, DEL and C1), backslashes
// and bytes that are no UTF-8 are written as escapes, so no value can move the cursor,
// change colours or break the columns.
std::string Escaped(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Always two digits, the high one first: 0x1B with the prefix \x gives \x1b.
    const auto hex = [&](const char* prefix, unsigned char value) {
      escaped += prefix;
      escaped += kHex[value >> 4];
      escaped += kHex[value & 0xF];
    };
    // Doubled, so that a backslash followed by an n in a value stays distinct from a real line
    // break, which is written \n.
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      hex("\\x", c);
    } else if (c >= 0x80) {
      // A bad byte is escaped alone and the scan resumes at the very next one: E2 41 gives \xe2A,
      // so the readable A is kept.
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      if (length == 0) {
        hex("\\x", c);
      } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
        hex("\\u00", static_cast<unsigned char>(text[i + 1]));
      } else {
        escaped.append(text.substr(i, length));
      }
      i += length == 0 ? 1 : length;
      continue;
    } else {
      escaped += static_cast<char>(c);
    }
    ++i;
  }
  return escaped;
}

std::string ValueText(const Engine::PrefsValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<float>(&value)) return Kivo::Extensions::FormatInvariant(*real);
  // What is neither an integer nor a float has to be a string here; std::get throws for any other
  // alternative.
  return std::get<std::string>(value);
}

void ReportNotOpened(const std::filesystem::path& file, const PrefsStore::Opening& opening) {
  switch (opening.Status) {
    case Engine::PrefsOpenStatus::Missing:
      Engine::Console::LogError("No preferences store in " + Quoted(file.parent_path()));
      return;
    case Engine::PrefsOpenStatus::Damaged:
      Engine::Console::LogError("Preferences store " + Quoted(file) + " is damaged (" + opening.Error +
                                "); nothing was read");
      return;
    case Engine::PrefsOpenStatus::Newer:
      Engine::Console::LogError("Preferences store " + Quoted(file) + " was written by a newer version of the game (" +
                                opening.Error + "); this version does not read it");
      return;
    // The caller reports only when it got no store, so Opened is not expected and shares the
    // general message.
    case Engine::PrefsOpenStatus::Opened:
    case Engine::PrefsOpenStatus::Unavailable:
      Engine::Console::LogError("Preferences store: cannot open " + Quoted(file) + ": " + opening.Error);
      return;
  }
}

int List(PrefsStore& store, std::ostream& out) {
  const auto listing = store.List();
  for (const auto& entry : listing.Entries) {
    out << Escaped(entry.Key) << '\t' << Engine::KindName(entry.Value) << '\t' << Escaped(ValueText(entry.Value))
        << '\n';
  }
  // The entries that could be read are printed even when the listing is incomplete; only the exit
  // code tells.
  return listing.Complete ? 0 : 1;
}

// Reports a key that is not there or not readable; true when it can be worked on.
bool Look(PrefsStore& store, const std::filesystem::path& file, const std::string& key, Engine::PrefsValue& value,
          bool unreadableWillDo) {
  switch (store.Find(key, value)) {
    case PrefsStore::Lookup::Found:
      return true;
    case PrefsStore::Lookup::Missing:
      Engine::Console::LogError("No preference '" + Escaped(key) + "' in " + Quoted(file));
      return false;
    case PrefsStore::Lookup::Unreadable:
      // Delete needs just the key, so it accepts this; get needs the value and does not. `value`
      // must not be relied on after such a true.
      return unreadableWillDo;
    case PrefsStore::Lookup::Failed:
      return false;
  }
  return false;
}

// The same number as kExitUsage in exit_codes.h; the two have to change together.
constexpr int kUsageError = 2;

// How many arguments each action takes: a KEY for get and delete, nothing otherwise.
std::size_t ArgumentCount(const std::string& action) { return action == "get" || action == "delete" ? 1 : 0; }

// The words after the action, quoted and escaped, for an error line.
std::string Listed(const std::vector<std::string>& words) {
  std::string listed;
  for (const auto& word : words) listed += (listed.empty() ? "'" : ", '") + Escaped(word) + "'";
  return listed;
}

// An error line when `arguments` are not what `action` takes.
bool ArgumentsFit(const std::string& action, const std::vector<std::string>& arguments) {
  if (action != "list" && action != "get" && action != "delete" && action != "clear") {
    Engine::Console::LogError("prefs: unknown action '" + Escaped(action) +
                              "'; it is list, get KEY, delete KEY or clear");
    return false;
  }
  const std::size_t expected = ArgumentCount(action);
  // An empty KEY is refused like a missing one. The test for 0 goes first because list and clear
  // have no arguments[0] to look at.
  if (arguments.size() == expected && (expected == 0 || !arguments[0].empty())) return true;
  if (expected == 0) {
    Engine::Console::LogError("prefs " + action + " takes no arguments, but was given " + Listed(arguments));
  } else if (arguments.size() <= 1) {
    Engine::Console::LogError("prefs " + action + " needs a KEY");
  } else {
    Engine::Console::LogError("prefs " + action + " takes one KEY, but was given " + Listed(arguments));
  }
  return false;
}

int Clear(PrefsStore& store, std::ostream& out) {
  store.DeleteAll();
  // The count is asked for after the save it describes, and a failed save prints none.
  if (!store.Save(true)) return 1;
  const std::size_t removed = store.RemovedByLastSave();
  out << "Removed " << removed << (removed == 1 ? " key" : " keys") << '\n';
  return 0;
}

}  // namespace

int RunPrefsCommand(const std::filesystem::path& dataDirectory, const std::string& action,
                    const std::vector<std::string>& arguments, std::ostream& out) {
  if (!ArgumentsFit(action, arguments)) return kUsageError;
  const auto file = dataDirectory / Engine::PlayerPrefs::kFileName;
  const bool edits = action == "delete" || action == "clear";
  // Declared outside the block below and before the store, so the lock is held through the final
  // save and released after the store is gone.
  std::optional<Engine::DataDirectoryLock> lock;
  std::error_code error;
  // A store that is not there needs no lock; opening it then gives the error line. Only a lock
  // held elsewhere stops the edit.
  if (edits && std::filesystem::exists(file, error)) {
    lock.emplace(dataDirectory);
    if (lock->GetState() == Engine::DataDirectoryLock::State::HeldElsewhere) {
      Engine::Console::LogError(lock->Problem());
      return 1;
    }
  }
  auto opening = PrefsStore::Open(file, edits ? Engine::PrefsAccess::Edit : Engine::PrefsAccess::Read);
  if (!opening.Store) {
    ReportNotOpened(file, opening);
    return 1;
  }
  PrefsStore& store = *opening.Store;
  if (action == "list") return List(store, out);
  if (action == "clear") return Clear(store, out);
  // Only get and delete come this far, and ArgumentsFit has made sure of exactly one non-empty
  // KEY.
  const std::string& key = arguments[0];
  Engine::PrefsValue value;
  // A damaged value can be deleted, which is how a player gets rid of it.
  if (!Look(store, file, key, value, action == "delete")) return 1;
  if (action == "get") {
    out << ValueText(value) << '\n';
    return 0;
  }
  store.Delete(key);
  // The deletion counts as done only once the save succeeds.
  return store.Save(true) ? 0 : 1;
}

}  // namespace App::Cli
