#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <stdexcept>

#include "engine/console/console.h"

namespace Engine {

namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";

bool InitTtf() {
  static const bool ready = [] {
    if (TTF_Init() == 0) return true;
    Console::LogError(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
    return false;
  }();
  return ready;
}

std::optional<std::filesystem::path> FindSystemFont(const char* family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<std::filesystem::path> found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace

Font::Font(std::filesystem::path file) : _file(std::move(file)) {}

Font::~Font() {
  for (const auto& [size, face] : _faces) {
    if (face != nullptr) TTF_CloseFont(face);
  }
}

TTF_Font* Font::GetFace(int pixelSize) const {
  const auto found = _faces.find(pixelSize);
  if (found != _faces.end()) return found->second;
  TTF_Font* face = InitTtf() ? TTF_OpenFont(_file.c_str(), pixelSize) : nullptr;
  if (face == nullptr && !_reportedFailure) {
    _reportedFailure = true;
    Console::LogError("Text: font '" + _file.string() + "' could not be opened: " + TTF_GetError());
  }
  _faces.emplace(pixelSize, face);
  return face;
}

std::shared_ptr<Font> Font::GetDefault() {
  static const std::shared_ptr<Font> font = []() -> std::shared_ptr<Font> {
    const auto file = FindSystemFont(kDefaultFamily);
    if (!file) {
      Console::LogError(std::string("Text: no default font; fontconfig knows no '") + kDefaultFamily + "'");
      return nullptr;
    }
    return std::make_shared<Font>(*file);
  }();
  return font;
}

LoadedAsset AssetLoader<Font>::Load(const AssetFile& file) {
  if (!InitTtf()) throw std::runtime_error("SDL_ttf is not available");
  // Opening one face proves the file is a font; the asset then opens each size it needs.
  TTF_Font* probe = TTF_OpenFont(file.Path.c_str(), 16);
  if (probe == nullptr) throw std::runtime_error(std::string("not a font: ") + TTF_GetError());
  TTF_CloseFont(probe);
  return {std::make_shared<Font>(file.Path)};
}

}  // namespace Engine
