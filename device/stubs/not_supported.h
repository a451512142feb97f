#pragma once

// The line of a service whose feature this platform does not have:
// "'LinuxPlayer' is not supported in 'WebGLService'".

#include <string>
#include <string_view>

namespace Kivo::Services {

std::string NotSupportedLine(std::string_view className);

}  // namespace Kivo::Services
