#pragma once

#include "engine/math/color.h"

namespace Kivo::Settings {

struct KivoConstants {
  static constexpr const char* KivoSDK = "Kivo SDK";
  static constexpr const char* ResourcesPath = "Assets/Resources";
  static constexpr const char* KivoPath = "Assets/Resources/Kivo";
  static constexpr const char* TranslationsPath = "Assets/Resources/Translations";
  // Black with zero alpha: the console shows the tag in its own colour.
  static constexpr Engine::Color LogColor{0, 0, 0, 0};
  // What a developer does about a framework service or settings record that is missing.
  static constexpr const char* ResolveHint =
      "Select 'Assets/Resources/KivoSettings', enter checkbox on the service you need and click 'Kivo SDK -> Resolve'";
};

}  // namespace Kivo::Settings
