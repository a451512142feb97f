#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "engine/os/system_language.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_json.h"

namespace Kivo::Services::Localization {

// One available translation: the language and the text asset of its table.
struct TranslationsData {
  Engine::SystemLanguage SystemLanguage{};
  std::shared_ptr<Engine::TextAsset> TextAsset;

  ENGINE_FIELDS(SystemLanguage, TextAsset)
};

}  // namespace Kivo::Services::Localization
