#pragma once

// The line of a service whose feature this platform does not have:
// "'LinuxPlayer' is not supported in 'WebGLService'".

#include <string>
#include <string_view>

namespace Platform {

std::string NotSupportedLine(std::string_view className);

}  // namespace Platform
