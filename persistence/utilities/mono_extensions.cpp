/*
 * Small helpers that switch a whole object or a single component, and wrap text in a color tag.
 */
#include "persistence/utilities/mono_extensions.h"

#include <fmt/format.h>

namespace Kivo::Extensions {

void MonoExtensions::SetActiveSceneObject(Engine::Component& component, bool value) {
  component.GetGameObject().SetActive(value);
}

void MonoExtensions::SetActiveComponent(Engine::Component& behaviour, bool value) { behaviour.SetEnabled(value); }

std::string MonoExtensions::ToTextColor(std::string_view value, const Engine::Color& color) {
  const Engine::Color32 channels = Engine::ToColor32(color);
  // Two hex digits per channel, alpha last: opaque red (255, 0, 0, 255) gives #FF0000FF.
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", channels.r, channels.g, channels.b, channels.a,
                     value);
}

}  // namespace Kivo::Extensions
