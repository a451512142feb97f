#pragma once

#include "engine/routines/routine.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::CoroutineRunner {

// Runs timed routines on the project bootstrap, which outlives every scene: a routine
// started here keeps running across scene loads until it ends or is stopped.
class ICoroutineRunnerService : public virtual IKivoService {
 public:
  virtual Engine::Coroutine StartCoroutine(Engine::Routine coroutine) = 0;
  virtual void StopCoroutine(const Engine::Coroutine& coroutine) = 0;
};

}  // namespace Kivo::Services::CoroutineRunner
