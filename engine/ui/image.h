#pragma once

// A sprite, or without one a plain colour, stretched over its rectangle and tinted by
// Color.
//
//   {"$type": "Image", "Sprite": "UI/ButtonBack", "Color": [1, 0.8, 0.2, 1]}
//
// A sliced image keeps its sprite's Border (left, bottom, right, top, in sprite pixels)
// as drawn and stretches only what lies between (see NineSlice): a rounded panel of any
// size from one small sprite. The border is drawn one canvas unit per sprite pixel,
// divided by PixelsPerUnitMultiplier.
//
//   {"$type": "Image", "Sprite": "Sprites/UI/Panel", "Type": "Sliced", "Border": [40, 40, 40, 40]}

#include <memory>

#include "engine/core/enum.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/nine_slice.h"

namespace Engine {

ENGINE_ENUM(ImageType, int, Simple, Sliced)

class Image final : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  ImageType GetType() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  const Border& GetBorder() const { return _border; }
  void SetBorder(const Border& border) { _border = border; }

  void Draw(IGraphics& graphics, float alpha) const override;

 private:
  void DrawSliced(IGraphics& graphics, const std::array<Vector2, 4>& corners, const Color& tint) const;

  std::shared_ptr<Sprite> _sprite;
  ImageType _type = ImageType::Simple;
  Border _border{0.0f};
  float _pixelsPerUnitMultiplier = 1.0f;

  ENGINE_NAMED_FIELDS_WITH_BASE(Graphic, (Sprite, _sprite), (Type, _type), (Border, _border),
                                (PixelsPerUnitMultiplier, _pixelsPerUnitMultiplier))
};

}  // namespace Engine
