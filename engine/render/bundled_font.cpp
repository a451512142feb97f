// The default font in a browser: DejaVu Sans, packed into the page's data beside the
// resources (the page has no system fonts to look up).

#include <system_error>

#include "engine/console/console.h"
#include "engine/render/default_font_file.h"

namespace Engine::Internal {

std::optional<std::filesystem::path> DefaultFontFile() {
  const std::filesystem::path bundled = "/fonts/DejaVuSans.ttf";
  std::error_code error;
  if (std::filesystem::is_regular_file(bundled, error)) return bundled;
  Console::LogError("Text: no default font; the page's data holds no '" + bundled.string() + "'");
  return std::nullopt;
}

}  // namespace Engine::Internal
