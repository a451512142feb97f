/*
 * Builds the message from the current platform's name and the given class name.
 */
#include "platform/not_supported.h"

#include <fmt/format.h>

#include "platform/runtime_platform.h"

namespace Platform {

std::string NotSupportedLine(std::string_view className) {
  return fmt::format("'{0}' is not supported in '{1}'", GetPlatformName(), className);
}

}  // namespace Platform
