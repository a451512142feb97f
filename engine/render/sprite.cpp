#include "engine/render/sprite.h"

namespace Engine {

namespace {

constexpr float kDefaultPixelsPerUnit = 100.0f;

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Vector2 pixelSize, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _pixelSize(pixelSize), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

const Texture* Sprite::GetTexture() const { return _texture.get(); }
Vector2 Sprite::GetPixelSize() const { return _pixelSize; }
Vector2 Sprite::GetPivot() const { return _pivot; }
float Sprite::GetPixelsPerUnit() const { return _pixelsPerUnit; }

// The whole texture, pivot in the middle.
LoadedAsset AssetLoader<Sprite>::Load(const AssetFile& file) {
  if (!IGraphics::Exists()) return {};
  auto texture = IGraphics::Current().LoadTexture(file.Path);
  if (!texture) return {};
  const Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  return {std::make_shared<Sprite>(std::move(texture), size, Vector2(0.5f), kDefaultPixelsPerUnit)};
}

}  // namespace Engine
