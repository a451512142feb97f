#pragma once

#include <string_view>

namespace Kivo::Services::Logger {

// An error line that no settings flag gates: through the logger when its slot is set,
// else straight to the console's error channel.
void WriteErrorLine(std::string_view msg);

}  // namespace Kivo::Services::Logger
