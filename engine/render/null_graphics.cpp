/*
 * Answers questions of size and drops the drawing. An image's size comes from the first 24 bytes
 * of the file when they are a PNG header, else from decoding it with SDL_image; either way only
 * width and height are kept. Text is measured by TextLayout, as a drawing backend would. The
 * functions here change no shared state, so their order does not matter.
 */
#include "engine/render/null_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/console/console.h"
#include "engine/render/text_layout.h"

namespace Engine {

namespace {

// An image known by its size only.
class NullTexture final : public Texture {
 public:
  NullTexture(int width, int height) : _width(width), _height(height) {}
  int GetWidth() const override { return _width; }
  int GetHeight() const override { return _height; }

 private:
  int _width;
  int _height;
};

// Nothing is drawn headless, so only the size counts: a PNG's header holds it, which
// spares a headless run the image library and the decoding. Anything else is decoded.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  // The PNG signature, then the length (13) and type of the IHDR chunk, which the format puts
  // first.
  static constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  // A missing file, or one under 24 bytes, fails here and goes on to the decoder, which has the
  // error line.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kStart.begin(), kStart.end(), header.begin())) return std::nullopt;
  // PNG stores the high byte first: 00 00 02 80 gives 2 << 8 | 0x80 = 640.
  const auto number = [&](std::size_t at) {
    return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
           static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
  };
  const std::uint32_t width = number(16);
  const std::uint32_t height = number(20);
  // PNG allows up to 2^31 - 1; a texture this large is no image this engine draws.
  constexpr std::uint32_t kLargest = 1u << 16;
  // Below this limit the casts to int lose nothing. A refused header is not an error yet: the
  // caller still tries the decoder.
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

void NullGraphics::DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners,
                            const std::array<Vector2, 4>& uvs, const Color& tint) {
  (void)texture;
  (void)corners;
  (void)uvs;
  (void)tint;
}

void NullGraphics::DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) {
  (void)text;
  (void)style;
  (void)box;
}

Vector2 NullGraphics::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  return TextLayout::Measure(text, style, wrapWidth);
}

std::shared_ptr<Texture> NullGraphics::LoadTexture(const std::filesystem::path& file) {
  if (const auto size = PngSize(file)) return std::make_shared<NullTexture>(size->first, size->second);
  SDL_Surface* image = IMG_Load(file.c_str());
  if (image == nullptr) {
    Console::LogError("Graphics: image '" + file.string() + "' could not be read: " + IMG_GetError());
    return nullptr;
  }
  // The size is copied before the surface goes; no pixels outlive this call.
  auto texture = std::make_shared<NullTexture>(image->w, image->h);
  SDL_FreeSurface(image);
  return texture;
}

bool NullGraphics::SaveScreenshot(const std::filesystem::path& file) {
  Console::LogWarning("Graphics: no screenshot '" + file.string() + "' without a window");
  return false;
}

}  // namespace Engine
