/*
 * Gives this service a settings type of its own, adding nothing to DebugSettings.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::AssetProvider {

struct AssetProviderSettings final : DebugSettings {};

}  // namespace Kivo::Services::AssetProvider
