/*
 * A separate settings type for the coroutine runner, with only the DebugSettings fields.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::CoroutineRunner {

struct CoroutineRunnerSettings final : DebugSettings {};

}  // namespace Kivo::Services::CoroutineRunner
