#pragma once

// A sprite, or without one a plain colour, stretched over its rectangle and tinted by
// Color.
//
//   {"$type": "Image", "Sprite": "UI/ButtonBack", "Color": [1, 0.8, 0.2, 1]}

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image final : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

  void Draw(IGraphics& graphics, float alpha) const override;

 private:
  std::shared_ptr<Sprite> _sprite;

  ENGINE_NAMED_FIELDS_WITH_BASE(Graphic, (Sprite, _sprite))
};

}  // namespace Engine
