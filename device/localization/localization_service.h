#pragma once

// Translations by key in the player's language. At start the language is the stored
// one, else the device's; a language without a translation falls back to the default
// one; the language actually used is stored, and its table loaded.
//
//   localization->GetTranslation("PlayAgain");                  // "Play again"
//   localization->GetTranslation("Skill7");                     // "'Skill7'": not in the table
//   localization->SetLanguage(Engine::SystemLanguage::Russian); // reloads, raises the event
//
// A table that cannot be read (bad JSON, a key twice, no text asset) is reported in one
// error line and raises no event; the previous table stays, or, for a key twice, the
// entries before it.

#include <memory>
#include <string>
#include <unordered_map>

#include "device/localization/localization_settings.h"
#include "engine/core/event.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"
#include "persistence/translations/i_localization_service.h"

namespace Kivo::Services::Localization {

class LocalizationService final : public ServiceBase, public ILocalizationService {
 public:
  LocalizationService();

  void Inject() override;
  Engine::Event<>& OnLocalizationUpdate() override { return _onLocalizationUpdate; }
  Engine::SystemLanguage GetLanguage() override;
  void SetLanguage(Engine::SystemLanguage language) override;
  std::vector<Engine::SystemLanguage> GetLanguages() override;
  std::string GetTranslation(std::string_view key) override;
  std::string GetTranslation(std::string_view key, std::span<const std::string> args) override;

 protected:
  void Init() override;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

  std::shared_ptr<Engine::TextAsset> GetTextAsset(Engine::SystemLanguage language);
  std::shared_ptr<Engine::TextAsset> GetAvailableLanguage(Engine::SystemLanguage systemLanguage,
                                                          std::shared_ptr<Engine::TextAsset> language);
  void LoadTextAsset(const std::shared_ptr<Engine::TextAsset>& language);
  // The table's value, or nothing.
  const std::string* Find(std::string_view key) const;

  const std::string _sourceSettings = "Kivo/LocalizationSettings";
  std::shared_ptr<const LocalizationSettings> _settings;
  Table _dictionary;
  Engine::Event<> _onLocalizationUpdate;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
};

}  // namespace Kivo::Services::Localization
