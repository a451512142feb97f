/*
 * Cuts a screen rectangle and its sprite's texture range into a grid of three by three quads. Cuts
 * places the four lines of one axis in pixels, the texture border gives the matching lines in the
 * texture, and both are paired by column and row index.
 */
#include "engine/ui/nine_slice.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine {

namespace {

// Where the cuts of one axis fall, in pixels from its start, on a rectangle `length` long.
std::array<float, 4> Cuts(float length, float low, float high) {
  low = std::max(low, 0.0f);
  high = std::max(high, 0.0f);
  const float both = low + high;
  // Borders of 40 and 40 on a length of 60 shrink by 0.75 to 30 and 30, so the inner cuts meet and
  // the middle part has no size.
  if (both > length) {
    const float shrink = both > 0 ? length / both : 0.0f;
    low *= shrink;
    high *= shrink;
  }
  return {0.0f, low, length - high, length};
}

Vector2 Direction(Vector2 edge, float length) { return length > 0 ? edge / length : Vector2(0.0f); }

}  // namespace

NineSlice NineSlice::Cut(const std::array<Vector2, 4>& corners, Vector2 uvMin, Vector2 uvMax, const Border& uvBorder,
                         const Border& screenBorder) {
  const Vector2 origin = corners[0];
  const float width = glm::length(corners[1] - corners[0]);
  const float height = glm::length(corners[3] - corners[0]);
  // Directions come from the rectangle's own sides, so the cuts also follow corners that are not
  // axis-aligned.
  const Vector2 across = Direction(corners[1] - corners[0], width);
  const Vector2 up = Direction(corners[3] - corners[0], height);
  const std::array<float, 4> xs = Cuts(width, screenBorder.x, screenBorder.z);
  const std::array<float, 4> ys = Cuts(height, screenBorder.y, screenBorder.w);
  // These cuts do not shrink with the screen borders: a squeezed corner still shows its whole
  // border, only smaller.
  const std::array<float, 4> us{uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.z, uvMax.x};
  const std::array<float, 4> vs{uvMin.y, uvMin.y + uvBorder.y, uvMax.y - uvBorder.w, uvMax.y};
  const auto at = [&](std::size_t column, std::size_t row) { return origin + across * xs[column] + up * ys[row]; };
  const auto uv = [&](std::size_t column, std::size_t row) { return Vector2(us[column], vs[row]); };
  NineSlice slices;
  for (std::size_t row = 0; row < 3; ++row) {
    if (ys[row + 1] <= ys[row]) continue;
    for (std::size_t column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column]) continue;
      // Quads are packed from the front, as Quads() exposes just the first _count of them.
      slices._quads[slices._count++] = {
          {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)},
          {uv(column, row), uv(column + 1, row), uv(column + 1, row + 1), uv(column, row + 1)}};
    }
  }
  return slices;
}

}  // namespace Engine
