/*
 * Turns a sprite, or a plain colour without one, into quads for the graphics. Draw sends a sliced
 * image that has a sprite through NineSlice; otherwise it draws one quad, with corners and texture
 * coordinates both running from bottom left through bottom right.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(Image)

void Image::Draw(IGraphics& graphics, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  // The sprite is tested here because DrawSliced dereferences it unchecked.
  if (_type == ImageType::Sliced && _sprite) {
    DrawSliced(graphics, rect->GetWorldCorners(), Tinted(alpha));
    return;
  }
  const Vector2 uvMin = _sprite ? _sprite->GetUvMin() : Vector2(0.0f);
  const Vector2 uvMax = _sprite ? _sprite->GetUvMax() : Vector2(1.0f);
  const std::array<Vector2, 4> uvs{uvMin, Vector2(uvMax.x, uvMin.y), uvMax, Vector2(uvMin.x, uvMax.y)};
  const Texture* texture = _sprite ? _sprite->GetTexture() : nullptr;
  graphics.DrawQuad(texture, rect->GetWorldCorners(), uvs, Tinted(alpha));
}

void Image::DrawSliced(IGraphics& graphics, const std::array<Vector2, 4>& corners, const Color& tint) const {
  const Vector2 uvMin = _sprite->GetUvMin();
  const Vector2 uvMax = _sprite->GetUvMax();
  const Vector2 pixels = _sprite->GetRect().Size;
  // A sprite 100 pixels wide over 0.5 of its texture gives 0.005 per pixel, so a 40 pixel border
  // takes 0.2.
  const Vector2 uvPerPixel = pixels.x > 0 && pixels.y > 0 ? (uvMax - uvMin) / pixels : Vector2(0.0f);
  const Border uvBorder = _border * Vector4(uvPerPixel, uvPerPixel);
  // A multiplier of 2 halves the drawn border; zero or less counts as 1.
  const Vector2 screenPerPixel =
      GetRectTransform()->GetPixelsPerUnit() / (_pixelsPerUnitMultiplier > 0 ? _pixelsPerUnitMultiplier : 1.0f);
  const Border screenBorder = _border * Vector4(screenPerPixel, screenPerPixel);
  const Texture* texture = _sprite->GetTexture();
  const NineSlice slices = NineSlice::Cut(corners, uvMin, uvMax, uvBorder, screenBorder);
  for (const TexturedQuad& quad : slices.Quads()) {
    graphics.DrawQuad(texture, quad.Corners, quad.Uvs, tint);
  }
}

}  // namespace Engine
