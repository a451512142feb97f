/*
 * Pairs the runner's interface with a borrowed host component, so that code without a component
 * can run routines.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/coroutine_runner/coroutine_runner_settings.h"
#include "framework/coroutine_runner/i_coroutine_runner_service.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::CoroutineRunner {

class CoroutineRunnerService final : public ServiceBase, public ICoroutineRunnerService {
 public:
  explicit CoroutineRunnerService(Engine::Component& hostComponent);

  Engine::Coroutine StartCoroutine(Engine::Routine coroutine) override;
  void StopCoroutine(const Engine::Coroutine& coroutine) override;

 private:
  // Keep this above _settings: members are initialised in declaration order, and _settings is
  // loaded from this path.
  const std::string _sourceSettings = "Kivo/CoroutineRunnerSettings";
  std::shared_ptr<const CoroutineRunnerSettings> _settings;
  // A reference without ownership; test Get() for null before use.
  Engine::Ref<Engine::Component> _hostComponent;
};

}  // namespace Kivo::Services::CoroutineRunner
