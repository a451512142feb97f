#pragma once

// A TrueType font, loaded from a .ttf or .otf file:
//
//   style.TextFont = Engine::Resources::Load<Engine::Font>("Fonts/Title").get();
//
// Text styles that name no font use Font::GetDefault(), DejaVu Sans (default_font_file.h).

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "engine/resources/asset_loader.h"

namespace Engine {

class Font final : public Asset {
 public:
  explicit Font(std::filesystem::path file);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& GetFile() const { return _file; }
  // The face at a size in pixels, opened on first use; nullptr (after one error line)
  // when the file cannot be opened.
  TTF_Font* GetFace(int pixelSize) const;

  // The system's "DejaVu Sans"; nullptr, after one error line, when there is none.
  static std::shared_ptr<Font> GetDefault();

 private:
  std::filesystem::path _file;
  mutable std::map<int, TTF_Font*> _faces;
  mutable bool _reportedFailure = false;
};

template <>
struct AssetLoader<Font> {
  static constexpr std::array<std::string_view, 2> Extensions{".ttf", ".otf"};
  static LoadedAsset Load(const AssetFile& file);
};

}  // namespace Engine
