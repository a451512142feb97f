#pragma once

// An image to draw in the world: a texture, the part of it to show, the point it is
// placed and turned by, and its scale to world units.
//
//   auto bomb = Engine::Resources::Load<Engine::Sprite>("Sprites/Bomb");   // Sprites/Bomb.png
//
// A loaded sprite shows the whole image, pivoted at its centre, 100 pixels per unit.

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/math_types.h"
#include "engine/resources/asset_loader.h"

namespace Engine {

class Texture;

// A rectangle of texture pixels: its bottom-left corner and its size.
struct PixelRect {
  Vector2 Min{0.0f};
  Vector2 Size{0.0f};
};

class Sprite final : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture);
  Sprite(std::shared_ptr<Texture> texture, const PixelRect& rect, Vector2 pivot, float pixelsPerUnit);

  const Texture* GetTexture() const { return _texture.get(); }
  const PixelRect& GetRect() const { return _rect; }
  // Where the sprite's origin sits in its rect, 0..1 from the bottom left.
  Vector2 GetPivot() const { return _pivot; }
  float GetPixelsPerUnit() const { return _pixelsPerUnit; }
  // Size in world units.
  Vector2 GetSize() const { return _rect.Size / _pixelsPerUnit; }
  // The rect in texture coordinates (0..1, origin bottom left).
  Vector2 GetUvMin() const;
  Vector2 GetUvMax() const;

 private:
  std::shared_ptr<Texture> _texture;
  PixelRect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
};

template <>
struct AssetLoader<Sprite> {
  static constexpr std::array<std::string_view, 1> Extensions{".png"};
  static LoadedAsset Load(const AssetFile& file);
};

}  // namespace Engine
