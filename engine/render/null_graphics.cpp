#include "engine/render/null_graphics.h"

#include <SDL_image.h>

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
  SDL_Surface* image = IMG_Load(file.c_str());
  if (image == nullptr) {
    Console::LogError("Graphics: image '" + file.string() + "' could not be read: " + IMG_GetError());
    return nullptr;
  }
  auto texture = std::make_shared<NullTexture>(image->w, image->h);
  SDL_FreeSurface(image);
  return texture;
}

bool NullGraphics::SaveScreenshot(const std::filesystem::path& file) {
  Console::LogWarning("Graphics: no screenshot '" + file.string() + "' without a window");
  return false;
}

}  // namespace Engine
