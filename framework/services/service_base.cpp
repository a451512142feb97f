/*
 * Runs the synchronous Init inside a coroutine that awaits nothing itself.
 */
#include "engine/core/task.h"
#include "framework/services/service_base.h"

namespace Kivo::Services {

Engine::Task<> ServiceBase::InitAsync() {
  Init();
  co_return;
}

}  // namespace Kivo::Services
