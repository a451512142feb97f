#pragma once

// Keeps the text label on its object translated: set from its key when enabled and again
// after every table load while enabled. Without a localization service the label keeps
// its text; without a key it keeps whatever was set on it.
//
//   {"$type": "LocalizedText", "Key": "PlayAgain"}
//
// Code that shows a translation gives the label its key rather than the translated text,
// so the label follows a later change of language too:
//
//   LocalizedText::On(*label).SetKey("AdvertisingVia", {"3"});  // "Advertising in 3"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "framework/services/mono_kivo.h"
#include "persistence/translations/i_localization_service.h"

namespace Kivo::Services::Localization {

class LocalizedText : public MonoKivo {
 public:
  // The LocalizedText of the label's object, added when it has none.
  static LocalizedText& On(Engine::Text& label);

  const std::string& GetKey() const { return _key; }
  const std::vector<std::string>& GetArgs() const { return _args; }
  // Shows the translation of `key`, `args` filling its placeholders, and keeps it so;
  // without a localization service the lookup reports that and shows the key quoted.
  void SetKey(std::string key, std::vector<std::string> args = {});

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The label's new text; the legacy label upper-cases it.
  virtual std::string Shown(std::string translation) const { return translation; }

 private:
  void HandleLocalizationUpdate();
  void ShowTranslation();

  std::string _key;
  std::vector<std::string> _args;
  std::shared_ptr<ILocalizationService> _localization;
  Engine::Text* _text = nullptr;

  ENGINE_NAMED_FIELDS((Key, _key))
};

}  // namespace Kivo::Services::Localization
