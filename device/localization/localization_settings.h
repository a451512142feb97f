#pragma once

// In its file the text assets are resource paths:
//   {"DefaultTextAsset": "Translations/English",
//    "TranslationsData": [{"SystemLanguage": "Russian", "TextAsset": "Translations/Russian"}]}

#include <memory>
#include <string>
#include <vector>

#include "device/localization/translations_data.h"
#include "engine/core/fields.h"
#include "engine/os/system_language.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_json.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Localization {

struct LocalizationSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // Where the language in use is stored.
  std::string PrefsKey = "LocalizationSettings";
  // The language of DefaultTextAsset, used where no translation serves.
  Engine::SystemLanguage DefaultSystemLanguage = Engine::SystemLanguage::English;
  std::shared_ptr<Engine::TextAsset> DefaultTextAsset;
  std::vector<Localization::TranslationsData> TranslationsData;

  ENGINE_FIELDS(Debug, PrefsKey, DefaultSystemLanguage, DefaultTextAsset, TranslationsData)
};

}  // namespace Kivo::Services::Localization
