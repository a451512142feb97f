// The system opener in a browser: the page opens the URL in a new tab of its own
// (window.open, without handing it a reference to this page). No program is started.

#include <emscripten.h>

#include "engine/console/console.h"
#include "engine/os/system_url_opener.h"

EM_JS(bool, KivoOpenUrl, (const char* url), { return Module.kivoOpenUrl(UTF8ToString(url)); });

namespace Engine {

bool SystemUrlOpener::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Console::LogError("SystemUrlOpener refused '" + url + "': not an http, https or mailto URL");
    return false;
  }
  return KivoOpenUrl(url.c_str());
}

}  // namespace Engine
