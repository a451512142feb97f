/*
 * Maps typed values onto the integers, floats and strings of PlayerPrefs. Saves run through Store;
 * loads call EnsureStored and then read the store, so a load of a missing key also writes. Bools
 * share the integer form with ints, while doubles, enumerations and JSON share the string form
 * with plain strings.
 */
#include "persistence/preferences/preferences_service.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/prefs/player_prefs.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/conversions/bool_extensions.h"
#include "persistence/conversions/invariant_text.h"
#include "persistence/conversions/number_parsing.h"

namespace Kivo::Services::Preferences {

using Engine::PlayerPrefs;
using Extensions::FormatInvariant;

PreferencesService::PreferencesService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<PreferencesSettings>(_sourceSettings)) {}

// A double can need 17 significant digits to come back exactly, so the last bits may be lost: the
// sum 0.1 + 0.2 comes back as 0.3.
std::string PreferencesService::EncodeDouble(double value) { return FormatInvariant(value, 15); }

// Returns true after reporting the error, and the caller must then leave the store untouched.
// Loads have no guard of their own and reach this one only through the save of their default.
bool PreferencesService::IsNullOrEmpty(std::string_view key) {
  if (!key.empty()) return false;
  Error("Save key cannot be null or empty", true);
  return true;
}

void PreferencesService::LogSave(std::string_view kind, std::string_view key, const std::string& value) {
  Debug(fmt::format("Save {} prefs. Key '{}', value '{}'", kind, key, value), _settings->Debug);
}

void PreferencesService::LogLoad(std::string_view kind, std::string_view key, const std::string& value) {
  Debug(fmt::format("Load {} prefs. Key '{}', value '{}'", kind, key, value), _settings->Debug);
}

// Nothing is returned because the load reads the store afterwards in either case. A default
// therefore comes back in its stored form, for example a double cut to 15 digits.
template <class StoreDefault>
void PreferencesService::EnsureStored(std::string_view key, StoreDefault&& store) {
  if (!HasKey(key)) store();
}

// Each load passes through here, so with debugging on it logs this line before its own.
bool PreferencesService::HasKey(std::string_view key) {
  const bool found = PlayerPrefs::HasKey(key);
  Debug("Prefs key '" + std::string(key) + "' " + (found ? "found" : "not found"), _settings->Debug);
  return found;
}

// The write comes as a callable so that nothing is stored before the key is checked. It must run
// before Save, or the flush would miss the new value. `shown` serves the log alone.
template <class Writer>
void PreferencesService::Store(std::string_view key, std::string_view kind, const std::string& shown, Writer&& write) {
  if (IsNullOrEmpty(key)) return;
  write();
  PlayerPrefs::Save();
  LogSave(kind, key, shown);
}

void PreferencesService::SaveInt(std::string_view key, std::int32_t value) {
  Store(key, "int", std::to_string(value), [&] { PlayerPrefs::SetInt(key, value); });
}

void PreferencesService::SaveFloat(std::string_view key, float value) {
  Store(key, "float", FormatInvariant(value), [&] { PlayerPrefs::SetFloat(key, value); });
}

void PreferencesService::SaveDouble(std::string_view key, double value) {
  // The log gets the default text form of the number, while the store gets EncodeDouble's, so the
  // two can differ in digits.
  Store(key, "double", FormatInvariant(value), [&] { PlayerPrefs::SetString(key, EncodeDouble(value)); });
}

void PreferencesService::SaveString(std::string_view key, std::string_view value) {
  Store(key, "string", std::string(value), [&] { PlayerPrefs::SetString(key, value); });
}

void PreferencesService::SaveBool(std::string_view key, bool value) {
  Store(key, "bool", FormatInvariant(value),
        [&] { PlayerPrefs::SetInt(key, Extensions::BoolExtensions::ToIntByBool(value)); });
}

// SaveEnum and SaveJson of the interface end here with their value already turned into text;
// `kind` only names it in the log.
void PreferencesService::SaveText(std::string_view key, const std::string& text, std::string_view kind) {
  Store(key, kind, text, [&] { PlayerPrefs::SetString(key, text); });
}

std::int32_t PreferencesService::LoadInt(std::string_view key, std::int32_t defaultValue) {
  EnsureStored(key, [&] { SaveInt(key, defaultValue); });
  const std::int32_t value = PlayerPrefs::GetInt(key);
  LogLoad("int", key, std::to_string(value));
  return value;
}

float PreferencesService::LoadFloat(std::string_view key, float defaultValue) {
  // The lambda may capture by reference because EnsureStored runs it before returning.
  EnsureStored(key, [&] { SaveFloat(key, defaultValue); });
  const float value = PlayerPrefs::GetFloat(key);
  LogLoad("float", key, FormatInvariant(value));
  return value;
}

double PreferencesService::LoadDouble(std::string_view key, double defaultValue) {
  EnsureStored(key, [&] { SaveDouble(key, defaultValue); });
  const std::string stored = PlayerPrefs::GetString(key);
  const auto value = Extensions::Internal::ParseDouble(stored);
  // Text such as "abc", left under the key by SaveString, ends here. The default is not used in
  // its place, the stored text stays as it was, and no load line is logged.
  if (!value) throw std::invalid_argument("Prefs key '" + std::string(key) + "' does not hold a number: '" + stored + "'");
  LogLoad("double", key, FormatInvariant(*value));
  return *value;
}

std::string PreferencesService::LoadString(std::string_view key, std::string_view defaultValue) {
  EnsureStored(key, [&] { SaveString(key, defaultValue); });
  std::string value = PlayerPrefs::GetString(key);
  LogLoad("string", key, value);
  return value;
}

bool PreferencesService::LoadBool(std::string_view key, bool defaultValue) {
  EnsureStored(key, [&] { SaveBool(key, defaultValue); });
  // Undoes the integer form written by SaveBool.
  const bool value = Extensions::BoolExtensions::ToBoolByInt(PlayerPrefs::GetInt(key));
  LogLoad("bool", key, FormatInvariant(value));
  return value;
}

// Does not log the load itself: LoadEnum and LoadJson call LogLoad once they have decoded the
// text.
std::string PreferencesService::LoadText(std::string_view key, const std::string& defaultText, std::string_view kind) {
  EnsureStored(key, [&] { SaveText(key, defaultText, kind); });
  return PlayerPrefs::GetString(key);
}

// After a deletion the next load of the key stores its caller's default again.
void PreferencesService::DeleteKey(std::string_view key) {
  if (IsNullOrEmpty(key)) return;
  PlayerPrefs::DeleteKey(key);
  Debug("Delete prefs key '" + std::string(key) + "'", _settings->Debug);
}

// Takes no key, so the guard does not apply.
void PreferencesService::DeleteAll() {
  PlayerPrefs::DeleteAll();
  Debug("Delete all prefs keys", _settings->Debug);
}

}  // namespace Kivo::Services::Preferences
