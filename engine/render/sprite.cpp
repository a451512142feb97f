/*
 * Pairs a texture with a pixel rectangle and gives that rectangle as fractions of the texture's
 * size, worked out afresh at each call. Loading needs a current graphics backend and throws
 * without one.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/render/graphics.h"

namespace Engine {

namespace {

PixelRect WholeTexture(const Texture* texture) {
  if (texture == nullptr) return {};
  return {Vector2(0.0f), Vector2(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()))};
}

}  // namespace

// The texture is copied, not moved, into the delegated call: the same argument list reads
// texture.get(), and arguments have no fixed order.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, WholeTexture(texture.get()), Vector2(0.5f), kDefaultPixelsPerUnit) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, const PixelRect& rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

// A rectangle starting at (32, 0) on a 128 by 64 texture gives (0.25, 0). The size check avoids
// dividing by zero when there is no texture.
Vector2 Sprite::GetUvMin() const {
  const PixelRect whole = WholeTexture(_texture.get());
  return whole.Size.x > 0 && whole.Size.y > 0 ? _rect.Min / whole.Size : Vector2(0.0f);
}

Vector2 Sprite::GetUvMax() const {
  const PixelRect whole = WholeTexture(_texture.get());
  return whole.Size.x > 0 && whole.Size.y > 0 ? (_rect.Min + _rect.Size) / whole.Size : Vector2(1.0f);
}

LoadedAsset AssetLoader<Sprite>::Load(const AssetFile& file) {
  IGraphics* graphics = IGraphics::Current();
  if (graphics == nullptr) throw std::runtime_error("no graphics backend is installed to hold its texture");
  auto texture = graphics->LoadTexture(file.Path);
  if (!texture) throw std::runtime_error("not a readable image");
  return {std::make_shared<Sprite>(std::move(texture))};
}

}  // namespace Engine
