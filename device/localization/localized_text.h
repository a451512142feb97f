#pragma once

// Keeps the text label on its object translated: set from its key when enabled and again
// after every table load while enabled. Without a localization service the label keeps
// its text.
//
//   {"$type": "LocalizedText", "Key": "PlayAgain"}

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "framework/services/mono_kivo.h"
#include "persistence/translations/i_localization_service.h"

namespace Kivo::Services::Localization {

class LocalizedText : public MonoKivo {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The label's new text; the legacy label upper-cases it.
  virtual std::string Shown(std::string translation) const { return translation; }

 private:
  void HandleLocalizationUpdate();

  std::string _key;
  std::shared_ptr<ILocalizationService> _localization;
  Engine::Text* _text = nullptr;

  ENGINE_NAMED_FIELDS((Key, _key))
};

}  // namespace Kivo::Services::Localization
