#pragma once

// Translations from anywhere, through the registered localization service (looked up
// at each call). Enumeration values translate by their member name; arguments fill the
// placeholders {0}, {1}, ... in their default text form.
//
//   LocalizationExtensions::ToLocalization("PlayAgain");          // "Play again"
//   LocalizationExtensions::ToLocalization(SkillId::Skill3);      // the key "Skill3"
//   LocalizationExtensions::ToLocalization("AdvertisingVia", 3);  // "Advertising in 3"
//
// Without a registered service the lookup writes its error line and the key comes back
// in single quotes, as for a key the table lacks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "persistence/conversions/string_extensions.h"
#include "persistence/translations/i_localization_service.h"

namespace Kivo::Extensions {

class LocalizationExtensions {
 public:
  static std::string ToLocalization(std::string_view key) { return GetTranslation(key); }

  template <Engine::NamedEnum E>
  static std::string ToLocalization(E key) {
    return GetTranslation(Engine::ToString(key));
  }

  template <class... Args>
  requires(sizeof...(Args) > 0) static std::string ToLocalization(std::string_view key, const Args&... args) {
    return GetTranslation(key, std::vector<std::string>{StringExtensions::ToDisplayText(args)...});
  }

  template <Engine::NamedEnum E, class... Args>
  requires(sizeof...(Args) > 0) static std::string ToLocalization(E key, const Args&... args) {
    return ToLocalization(std::string_view(Engine::ToString(key)), args...);
  }

  static std::string GetTranslation(std::string_view key);
  static std::string GetTranslation(std::string_view key, std::span<const std::string> args);
  static std::shared_ptr<Services::Localization::ILocalizationService> GetLocalizationService();
};

}  // namespace Kivo::Extensions
