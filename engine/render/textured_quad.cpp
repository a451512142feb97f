#include "engine/render/textured_quad.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The part of the quad's parameter range [0, 1] where a coordinate running from `from`
// to `to` lies within the repeat [cell, cell + 1].
struct Span {
  float Begin;
  float End;
};

Span SpanOfCell(float from, float to, float cell) {
  if (from == to) return {0.0f, 1.0f};
  float begin = (cell - from) / (to - from);
  float end = (cell + 1.0f - from) / (to - from);
  if (begin > end) std::swap(begin, end);
  return {std::clamp(begin, 0.0f, 1.0f), std::clamp(end, 0.0f, 1.0f)};
}

Vector2 PointAt(const TexturedQuad& quad, float s, float t) {
  const auto& c = quad.Corners;
  return c[0] * (1 - s) * (1 - t) + c[1] * s * (1 - t) + c[2] * s * t + c[3] * (1 - s) * t;
}

// Repeats [first, last) a coordinate range covers.
std::pair<float, float> Cells(float from, float to) {
  const float low = std::min(from, to);
  const float high = std::max(from, to);
  const float first = std::floor(low);
  return {first, std::max(first + 1.0f, std::ceil(high))};
}

}  // namespace

std::vector<TexturedQuad> SplitRepeating(const TexturedQuad& quad) {
  // Whole repeats do not change what is shown; dropping them keeps floats precise for
  // offsets that grow without end.
  const Vector2 shift = glm::floor(glm::min(quad.Uvs[0], quad.Uvs[2]));
  const Vector2 from = quad.Uvs[0] - shift;
  const Vector2 to = quad.Uvs[2] - shift;
  const auto [firstU, lastU] = Cells(from.x, to.x);
  const auto [firstV, lastV] = Cells(from.y, to.y);
  if ((lastU - firstU) * (lastV - firstV) > static_cast<float>(kMaxRepeatingPieces)) {
    return {{quad.Corners, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}}};
  }

  std::vector<TexturedQuad> pieces;
  for (float cellV = firstV; cellV < lastV; ++cellV) {
    const Span t = SpanOfCell(from.y, to.y, cellV);
    if (t.End <= t.Begin && from.y != to.y) continue;
    for (float cellU = firstU; cellU < lastU; ++cellU) {
      const Span s = SpanOfCell(from.x, to.x, cellU);
      if (s.End <= s.Begin && from.x != to.x) continue;
      const std::array<Vector2, 4> params{Vector2(s.Begin, t.Begin), Vector2(s.End, t.Begin), Vector2(s.End, t.End),
                                          Vector2(s.Begin, t.End)};
      TexturedQuad piece;
      for (std::size_t i = 0; i < 4; ++i) {
        piece.Corners[i] = PointAt(quad, params[i].x, params[i].y);
        const Vector2 uv = glm::mix(from, to, params[i]) - Vector2(cellU, cellV);
        piece.Uvs[i] = glm::clamp(uv, Vector2(0.0f), Vector2(1.0f));
      }
      pieces.push_back(piece);
    }
  }
  return pieces;
}

}  // namespace Engine
