/*
 * Gives the factory its own settings record type, adding nothing to DebugSettings.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::Factory {

struct FactorySettings final : DebugSettings {};

}  // namespace Kivo::Services::Factory
