/*
 * Gives the event bus its own settings record type, adding nothing to DebugSettings.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::EventBus {

struct EventBusSettings final : DebugSettings {};

}  // namespace Kivo::Services::EventBus
