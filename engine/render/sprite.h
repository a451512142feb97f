#pragma once

// An image to draw: a texture, the size of its rectangle in pixels, the pivot it turns
// and is placed about (0..1 of that rectangle) and how many of its pixels make one world
// unit. Loaded from .png files.

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/math_types.h"
#include "engine/render/graphics.h"
#include "engine/resources/asset_loader.h"

namespace Engine {

class Sprite final : public Asset {
 public:
  Sprite(std::shared_ptr<Texture> texture, Vector2 pixelSize, Vector2 pivot, float pixelsPerUnit);

  const Texture* GetTexture() const;
  // Size of the sprite's rectangle in pixels.
  Vector2 GetPixelSize() const;
  Vector2 GetPivot() const;
  float GetPixelsPerUnit() const;

 private:
  std::shared_ptr<Texture> _texture;
  Vector2 _pixelSize;
  Vector2 _pivot;
  float _pixelsPerUnit;
};

template <>
struct AssetLoader<Sprite> {
  static constexpr std::array<std::string_view, 1> Extensions{".png"};
  static LoadedAsset Load(const AssetFile& file);
};

}  // namespace Engine
