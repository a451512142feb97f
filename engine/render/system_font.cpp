// The default font on the desktop: the system's DejaVu Sans, found through fontconfig.

#include <fontconfig/fontconfig.h>

#include <string>

#include "engine/console/console.h"
#include "engine/render/default_font_file.h"

namespace Engine::Internal {

namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";

// Returns the file of fontconfig's closest match for the family, or nothing when the
// configuration, the match or its file name is missing.
std::optional<std::filesystem::path> FindSystemFont(const char* family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<std::filesystem::path> found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  // Both substitutions must come before FcFontMatch, which expects a pattern already completed by
  // the configuration's rules and the defaults.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    // The string belongs to the match, so it is copied into the path before the match is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  // The pattern and the configuration are owned here and released whether or not a match was
  // found.
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace

std::optional<std::filesystem::path> DefaultFontFile() {
  auto file = FindSystemFont(kDefaultFamily);
  if (!file) Console::LogError(std::string("Text: no default font; fontconfig knows no '") + kDefaultFamily + "'");
  return file;
}

}  // namespace Engine::Internal
