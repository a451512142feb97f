#pragma once

// Starting another program without a shell: the arguments reach it exactly as given,
// so nothing in them is ever interpreted.

#include <string>
#include <vector>

namespace Engine {

// Starts arguments[0] (looked up on PATH) with these arguments in its own session,
// stdin from /dev/null, and reaps it when it exits. False, with an error line, if it
// could not be started.
bool SpawnDetached(const std::vector<std::string>& arguments);

}  // namespace Engine
