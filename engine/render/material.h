#pragma once

// How a renderer maps its texture: each renderer has its own material. Offset and scale
// move and repeat the texture over the quad; scrolling backgrounds animate the offset.
//
//   renderer->GetMaterial().SetTextureOffset({Engine::Time::GetTime() * 0.1f, 0});
//
// In templates: "Material": {"TextureOffset": [0.5, 0], "TextureScale": [2, 1]}.

#include "engine/core/fields.h"
#include "engine/math/math_types.h"

namespace Engine {

class Material {
 public:
  Vector2 GetTextureOffset() const { return _textureOffset; }
  void SetTextureOffset(const Vector2& offset) { _textureOffset = offset; }
  // How many times the texture repeats across the quad.
  Vector2 GetTextureScale() const { return _textureScale; }
  void SetTextureScale(const Vector2& scale) { _textureScale = scale; }

 private:
  Vector2 _textureOffset{0.0f};
  Vector2 _textureScale{1.0f};

  ENGINE_NAMED_FIELDS((TextureOffset, _textureOffset), (TextureScale, _textureScale))
};

}  // namespace Engine
