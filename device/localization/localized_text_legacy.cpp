#include "device/localization/localized_text_legacy.h"

#include "engine/os/culture_info.h"
#include "engine/scene/component_registry.h"

namespace Kivo::Services::Localization {

ENGINE_COMPONENT(LocalizedTextLegacy)

std::string LocalizedTextLegacy::Shown(std::string translation) const {
  return _isUpper ? Engine::CultureInfo::CurrentCulture().ToUpper(translation) : translation;
}

}  // namespace Kivo::Services::Localization
