/*
 * Makes copies of templates through the engine and writes a debug line for each. The copy comes
 * first in every overload, so the line is written only once the engine call has returned. The text
 * is built whether or not the Debug setting is on, as the flag is only passed along with it.
 */
#include "framework/factory/factory_service.h"

#include <fmt/format.h>

#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::Factory {

// LoadSettings falls back to a default record, so the overloads can read _settings without a null
// check.
FactoryService::FactoryService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<FactorySettings>(_sourceSettings)) {}

Engine::GameObject* FactoryService::Instantiate(const Engine::ObjectTemplate& original) {
  auto* copy = Engine::Instantiate(original);
  Debug("Instantiate '" + original.GetName() + "'", _settings->Debug);
  return copy;
}

Engine::GameObject* FactoryService::Instantiate(const Engine::ObjectTemplate& original, Engine::Transform& parent) {
  auto* copy = Engine::Instantiate(original, &parent);
  // The position logged is the parent's, not the copy's.
  Debug(fmt::format("Instantiate '{0}' on '{1}'", original.GetName(), Engine::ToString(parent.GetPosition())),
        _settings->Debug);
  return copy;
}

Engine::GameObject* FactoryService::Instantiate(const Engine::ObjectTemplate& original, const Engine::Vector3& position,
                                                const Engine::Quaternion& rotation) {
  auto* copy = Engine::Instantiate(original, position, rotation);
  Debug(fmt::format("Instantiate '{0}' on '{1}'", original.GetName(), Engine::ToString(position)), _settings->Debug);
  return copy;
}

}  // namespace Kivo::Services::Factory
