#pragma once

// A sliced image: a sprite cut by its border into nine parts, so that a rectangle of any
// size keeps the corners as drawn, stretches the edges along their length and the middle
// both ways. This is how a small rounded sprite makes a panel or a button of any size.
//
//   const NineSlice slices = NineSlice::Cut(rect->GetWorldCorners(), uvMin, uvMax, uvBorder, screenBorder);
//   for (const TexturedQuad& quad : slices.Quads()) graphics.DrawQuad(texture, quad.Corners, quad.Uvs, tint);
//
// The parts live in the NineSlice: keep it while drawing them.

#include <array>
#include <cstddef>
#include <span>

#include "engine/math/math_types.h"
#include "engine/render/textured_quad.h"

namespace Engine {

// Left, bottom, right and top widths of a border, as x, y, z and w.
using Border = Vector4;

class NineSlice {
 public:
  // `corners` is the rectangle on the screen (bottom left, bottom right, top right, top
  // left), `uvMin`..`uvMax` the sprite's part of its texture, `uvBorder` the border in
  // texture coordinates and `screenBorder` the size it is drawn at, in screen pixels.
  // Where the rectangle is too small for both borders of an axis, both shrink alike until
  // they meet; parts of no size are left out.
  static NineSlice Cut(const std::array<Vector2, 4>& corners, Vector2 uvMin, Vector2 uvMax, const Border& uvBorder,
                       const Border& screenBorder);

  // The parts to draw, rows from the bottom, each from the left.
  std::span<const TexturedQuad> Quads() const { return {_quads.data(), _count}; }

 private:
  std::array<TexturedQuad, 9> _quads{};
  std::size_t _count = 0;
};

}  // namespace Engine
