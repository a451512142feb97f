#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/os/system_language.h"
#include "framework/services/i_service.h"

namespace Engine {
template <class... Args>
class Event;
}  // namespace Engine

namespace Kivo::Services::Localization {

class ILocalizationService : public virtual IKivoService {
 public:
  // What a key without translation shows: the key in single quotes.
  static std::string Untranslated(std::string_view key) {
    return key.empty() ? std::string() : "'" + std::string(key) + "'";
  }

  // Raised after each table that loads without failure.
  virtual Engine::Event<>& OnLocalizationUpdate() = 0;
  // The stored language, or the device's when none is stored yet.
  virtual Engine::SystemLanguage GetLanguage() = 0;
  // Loads that language's table (or the default one) and stores the language used.
  virtual void SetLanguage(Engine::SystemLanguage language) = 0;
  // The languages that have a table, each once: the default one first, then the others
  // in the settings' order. What a player may choose from.
  virtual std::vector<Engine::SystemLanguage> GetLanguages() = 0;
  // The translation, or the key in single quotes when the table lacks it; an empty key
  // gives an empty text.
  virtual std::string GetTranslation(std::string_view key) = 0;
  // The translation as a format text: {0} is args[0], and so on.
  virtual std::string GetTranslation(std::string_view key, std::span<const std::string> args) = 0;
};

}  // namespace Kivo::Services::Localization
