/*
 * Implements the three plain overloads, to which the interface's Prefab templates pass on a
 * template they found non-empty. Overriding Instantiate here would hide those templates, so the
 * using declaration brings them back.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/factory/factory_settings.h"
#include "framework/factory/i_factory_service.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::Factory {

class FactoryService final : public ServiceBase, public IFactoryService {
 public:
  FactoryService();

  using IFactoryService::Instantiate;
  Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original) override;
  Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original, Engine::Transform& parent) override;
  Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original, const Engine::Vector3& position,
                                  const Engine::Quaternion& rotation) override;

 private:
  // Stays above _settings: the constructor loads through this path, and members are initialised in
  // declaration order.
  const std::string _sourceSettings = "Kivo/FactorySettings";
  std::shared_ptr<const FactorySettings> _settings;
};

}  // namespace Kivo::Services::Factory
