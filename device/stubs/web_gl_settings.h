/*
 * Gives WebGLService a settings type of its own, adding nothing to DebugSettings.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::WebGL {

struct WebGLSettings final : DebugSettings {};

}  // namespace Kivo::Services::WebGL
