#pragma once

// A quad as IGraphics::DrawQuad takes it. SDL2 cannot repeat a texture across geometry,
// so a quad whose texture coordinates run past 0..1 is drawn as the pieces that each
// show one part of one repeat.

#include <array>
#include <vector>

#include "engine/math/math_types.h"

namespace Engine {

struct TexturedQuad {
  // Bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> Corners{};
  // In the same order; u runs along the bottom edge and v along the left edge.
  std::array<Vector2, 4> Uvs{};
};

// Pieces that together cover `quad` and show its texture repeating, each with texture
// coordinates within 0..1. More than kMaxRepeatingPieces pieces would be needed: the
// quad shows the texture once instead.
inline constexpr int kMaxRepeatingPieces = 4096;
std::vector<TexturedQuad> SplitRepeating(const TexturedQuad& quad);

}  // namespace Engine
