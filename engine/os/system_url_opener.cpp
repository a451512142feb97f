/*
 * Checks a URL again, then passes it to the injected spawner as a separate argument of xdg-open.
 */
#include "engine/os/system_url_opener.h"

#include "engine/console/console.h"

namespace Engine {

bool SystemUrlOpener::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Console::LogError("SystemUrlOpener refused '" + url + "': not an http, https or mailto URL");
    return false;
  }
  return _spawn({"xdg-open", url});
}

}  // namespace Engine
