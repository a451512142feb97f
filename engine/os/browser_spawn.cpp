// A page in a browser starts no other programs; what the desktop hands to one (opening
// a URL) goes through the page instead.

#include "engine/console/console.h"
#include "engine/os/spawn.h"

namespace Engine {

bool SpawnDetached(const std::vector<std::string>& arguments) {
  const std::string program = arguments.empty() ? std::string("nothing") : "'" + arguments.front() + "'";
  Console::LogError("Cannot start " + program + ": a browser page starts no programs");
  return false;
}

}  // namespace Engine
