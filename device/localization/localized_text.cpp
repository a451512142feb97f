#include "device/localization/localized_text.h"

#include "engine/scene/component_registry.h"
#include "persistence/translations/localization_extensions.h"

namespace Kivo::Services::Localization {

ENGINE_COMPONENT(LocalizedText)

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

void LocalizedText::HandleLocalizationUpdate() {
  if (_text) _text->SetText(Shown(Extensions::LocalizationExtensions::GetTranslation(_key)));
}

}  // namespace Kivo::Services::Localization
