#pragma once

namespace Kivo::Services::StateMachine {

// Every state can be left.
class IExitableState {
 public:
  virtual ~IExitableState() = default;
  virtual void Exit() = 0;
};

}  // namespace Kivo::Services::StateMachine
