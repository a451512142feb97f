/*
 * A distinct settings type that adds nothing to its DebugSettings base.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::StateMachine {

struct StateMachineSettings final : DebugSettings {};

}  // namespace Kivo::Services::StateMachine
