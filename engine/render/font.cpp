/*
 * Opens font files through SDL_ttf, which is started on first need, and keeps one open face per
 * pixel size for the life of the font. The same start-up check guards both the loader and the
 * opening of faces.
 */
#include "engine/render/font.h"

#include <stdexcept>

#include "engine/console/console.h"
#include "engine/render/default_font_file.h"

namespace Engine {

namespace {

bool InitTtf() {
  // The static keeps the outcome, so a failed start is logged once and not tried again.
  static const bool ready = [] {
    if (TTF_Init() == 0) return true;
    Console::LogError(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
    return false;
  }();
  return ready;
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
  // A failure is stored as nullptr too, so that size is not opened again; the destructor skips
  // such entries.
  _faces.emplace(pixelSize, face);
  return face;
}

std::shared_ptr<Font> Font::GetDefault() {
  // Looked up once: a missing default font is remembered as nullptr as well.
  static const std::shared_ptr<Font> font = []() -> std::shared_ptr<Font> {
    const auto file = Internal::DefaultFontFile();
    return file ? std::make_shared<Font>(*file) : nullptr;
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
