#pragma once

// Draws a sprite in the world at its object's transform: one world unit is
// GetPixelsPerUnit() sprite pixels, the pivot sits at the object's position. Renderers
// draw in ascending SortingOrder, ties in creation order; a sprite wholly outside the
// screen is not drawn.
//
// Template fields: "Sprite": "Sprites/Bomb", "Color": [1, 1, 1, 1], "SortingOrder": 2,
// "FlipX": false, "FlipY": false, "Material": {"TextureOffset": [0, 0]}.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

class SpriteRenderer final : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool GetFlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool GetFlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  Material& GetMaterial() { return _material; }
  const Material& GetMaterial() const { return _material; }

  // Draws the sprite through a camera's world-to-screen matrix, unless it lies wholly
  // outside `view` (screen pixels).
  void Render(IGraphics& graphics, const Matrix4x4& worldToScreen, const ScreenRect& view) const;

  // Every enabled renderer on an active object, in the order they draw. Sorted again
  // only after a renderer joined or changed its order; valid until the next change.
  static const std::vector<const SpriteRenderer*>& InDrawOrder();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::White();
  int _sortingOrder = 0;
  bool _flipX = false;
  bool _flipY = false;
  Material _material;
  std::uint64_t _creationOrder;

  ENGINE_NAMED_FIELDS((Sprite, _sprite), (Color, _color), (SortingOrder, _sortingOrder), (FlipX, _flipX),
                      (FlipY, _flipY), (Material, _material))
};

}  // namespace Engine
