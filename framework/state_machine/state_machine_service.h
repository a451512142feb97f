#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/services/service_base.h"
#include "framework/state_machine/i_state_machine_service.h"
#include "framework/state_machine/state_machine_settings.h"

namespace Kivo::Services::StateMachine {

class StateMachineService final : public ServiceBase, public IStateMachineService {
 public:
  StateMachineService();

  using IStateMachineService::Enter;
  // A second state under a type already in the table is refused with an error line.
  void AddState(const std::type_info& type, std::shared_ptr<IExitableState> state) override;
  void Enter(const std::type_info& stateType) override;
  // Lets the states go, without exiting the active one: they hold services of their own,
  // often this one among them, and would keep each other alive past the end.
  void Destroy() override;

 protected:
  IExitableState* ChangeState(const std::type_info& stateType) override;
  void ReportWrongStateType() override;

 private:
  IExitableState* GetState(const std::type_info& stateType);

  const std::string _sourceSettings = "Kivo/StateMachineSettings";
  const std::shared_ptr<const StateMachineSettings> _settings;
  std::map<std::type_index, std::shared_ptr<IExitableState>> _states;
  IExitableState* _activeState = nullptr;
};

}  // namespace Kivo::Services::StateMachine
