#include "device/localization/localized_text.h"

#include "engine/core/event.h"
#include "engine/scene/component_registry.h"
#include "persistence/translations/localization_extensions.h"

namespace Kivo::Services::Localization {

ENGINE_COMPONENT(LocalizedText)

LocalizedText& LocalizedText::On(Engine::Text& label) {
  Engine::GameObject& object = label.GetGameObject();
  if (auto* localized = object.GetComponent<LocalizedText>()) return *localized;
  return *object.AddComponent<LocalizedText>();
}

void LocalizedText::Awake() {
  _localization = GetService<ILocalizationService>();
  _text = GetComponent<Engine::Text>();
}

void LocalizedText::OnEnable() {
  if (!_localization) return;
  HandleLocalizationUpdate();
  _localization->OnLocalizationUpdate().Subscribe(ENGINE_ACTION(&LocalizedText::HandleLocalizationUpdate));
}

void LocalizedText::OnDisable() {
  if (_localization) {
    _localization->OnLocalizationUpdate().Unsubscribe(ENGINE_ACTION(&LocalizedText::HandleLocalizationUpdate));
  }
}

void LocalizedText::SetKey(std::string key, std::vector<std::string> args) {
  _key = std::move(key);
  _args = std::move(args);
  ShowTranslation();
}

void LocalizedText::HandleLocalizationUpdate() {
  if (!_key.empty()) ShowTranslation();
}

void LocalizedText::ShowTranslation() {
  if (_text == nullptr) return;
  using Extensions::LocalizationExtensions;
  _text->SetText(Shown(_args.empty() ? LocalizationExtensions::GetTranslation(_key)
                                     : LocalizationExtensions::GetTranslation(_key, _args)));
}

}  // namespace Kivo::Services::Localization
