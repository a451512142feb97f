#pragma once

// LocalizedText for labels that may show their translation in upper case, by the
// current culture's rules (Turkish "i" becomes "İ").
//
//   {"$type": "LocalizedTextLegacy", "Key": "PlayAgain", "IsUpper": true}

#include <string>

#include "device/localization/localized_text.h"

namespace Kivo::Services::Localization {

class LocalizedTextLegacy final : public LocalizedText {
 protected:
  std::string Shown(std::string translation) const override;

 private:
  bool _isUpper = false;

  ENGINE_NAMED_FIELDS_WITH_BASE(LocalizedText, (IsUpper, _isUpper))
};

}  // namespace Kivo::Services::Localization
