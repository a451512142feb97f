#include "device/localization/localization_service.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "device/localization/localization_data.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::Localization {

LocalizationService::LocalizationService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<LocalizationSettings>(_sourceSettings)) {}

void LocalizationService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

void LocalizationService::Init() { LoadTextAsset(GetTextAsset(GetLanguage())); }

Engine::SystemLanguage LocalizationService::GetLanguage() {
  // Without the preferences service (its lookup has reported that) nothing is stored.
  if (!_preferences) return Engine::GetSystemLanguage();
  return _preferences->LoadEnum(_settings->PrefsKey, Engine::GetSystemLanguage());
}

void LocalizationService::SetLanguage(Engine::SystemLanguage language) { LoadTextAsset(GetTextAsset(language)); }

std::vector<Engine::SystemLanguage> LocalizationService::GetLanguages() {
  std::vector<Engine::SystemLanguage> languages;
  const auto add = [&languages](Engine::SystemLanguage language, const std::shared_ptr<Engine::TextAsset>& table) {
    if (table && std::find(languages.begin(), languages.end(), language) == languages.end()) {
      languages.push_back(language);
    }
  };
  add(_settings->DefaultSystemLanguage, _settings->DefaultTextAsset);
  for (const auto& translation : _settings->TranslationsData) add(translation.SystemLanguage, translation.TextAsset);
  return languages;
}

std::shared_ptr<Engine::TextAsset> LocalizationService::GetTextAsset(Engine::SystemLanguage language) {
  for (const auto& translation : _settings->TranslationsData) {
    if (translation.SystemLanguage == language) return GetAvailableLanguage(language, translation.TextAsset);
  }
  return GetAvailableLanguage(_settings->DefaultSystemLanguage, _settings->DefaultTextAsset);
}

std::shared_ptr<Engine::TextAsset> LocalizationService::GetAvailableLanguage(
    Engine::SystemLanguage systemLanguage, std::shared_ptr<Engine::TextAsset> language) {
  const bool available = language != nullptr;
  if (!available) language = _settings->DefaultTextAsset;
  // With no table at all no language is used, and the stored choice stays for a later
  // start whose settings are whole again.
  if (language && _preferences) {
    _preferences->SaveEnum(_settings->PrefsKey, available ? systemLanguage : _settings->DefaultSystemLanguage);
  }
  return language;
}

void LocalizationService::LoadTextAsset(const std::shared_ptr<Engine::TextAsset>& language) {
  const std::string name = language ? language->GetName() : std::string();
  try {
    if (!language) throw std::runtime_error("no translation text asset");
    const auto table = Extensions::JsonExtensions::FromJson<LocalizationDictionaryData>(language->GetText());
    _dictionary.clear();
    for (const auto& entry : table.Localization) {
      if (!_dictionary.emplace(entry.Key, entry.Value).second) {
        throw std::runtime_error("the key '" + entry.Key + "' appears more than once");
      }
    }
    _onLocalizationUpdate.Invoke();
    Debug("Load localization '" + name + "'", _settings->Debug);
  } catch (const std::exception& failure) {
    Error(fmt::format("Localization '{0}' failed to load: {1}", name, failure.what()), true);
  }
}

const std::string* LocalizationService::Find(std::string_view key) const {
  const auto found = _dictionary.find(key);
  return found == _dictionary.end() ? nullptr : &found->second;
}

std::string LocalizationService::GetTranslation(std::string_view key) {
  if (key.empty()) return {};
  const std::string* value = Find(key);
  return value ? *value : Untranslated(key);
}

std::string LocalizationService::GetTranslation(std::string_view key, std::span<const std::string> args) {
  if (key.empty()) return {};
  const std::string* value = Find(key);
  if (!value) return Untranslated(key);
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const auto& arg : args) values.push_back(arg);
  try {
    return fmt::vformat(*value, values);
  } catch (const fmt::format_error& failure) {
    // A translation that does not fit its arguments is shown as it stands.
    Error(fmt::format("Translation '{0}' is no format text for {1} values: {2}", key, args.size(), failure.what()),
          true);
    return *value;
  }
}

}  // namespace Kivo::Services::Localization
