/*
 * Forwards each lookup to the registered localization service, with the quoted key as the
 * fallback.
 */
#include "persistence/translations/localization_extensions.h"

#include "framework/services/service_lookup.h"

namespace Kivo::Extensions {

std::string LocalizationExtensions::GetTranslation(std::string_view key) {
  const auto localization = GetLocalizationService();
  return localization ? localization->GetTranslation(key)
                      : Services::Localization::ILocalizationService::Untranslated(key);
}

std::string LocalizationExtensions::GetTranslation(std::string_view key, std::span<const std::string> args) {
  const auto localization = GetLocalizationService();
  // The fallback ignores the arguments: "AdvertisingVia" with "3" gives only the key in single
  // quotes, and an empty key gives an empty text.
  return localization ? localization->GetTranslation(key, args)
                      : Services::Localization::ILocalizationService::Untranslated(key);
}

std::shared_ptr<Services::Localization::ILocalizationService> LocalizationExtensions::GetLocalizationService() {
  return Services::ServiceLookup::Get<Services::Localization::ILocalizationService>();
}

}  // namespace Kivo::Extensions
