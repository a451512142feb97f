#pragma once

// The platform the application runs on, as log lines name it ("LinuxPlayer"). Android is
// where the Java bridge is available; elsewhere it is the desktop (or, "WebGLPlayer", the
// browser) this was built for.
//
//   Debug(fmt::format("'{0}' is not supported in '{1}'", Platform::GetPlatformName(), "WebGLService"), true);

#include <string>

#include "engine/core/enum.h"

namespace Platform {

ENGINE_ENUM(RuntimePlatform, int, LinuxPlayer = 1, WindowsPlayer = 2, OSXPlayer = 3, Android = 4, WebGLPlayer = 17)

RuntimePlatform GetRuntimePlatform();
std::string GetPlatformName();

}  // namespace Platform
