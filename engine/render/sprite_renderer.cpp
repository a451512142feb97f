/*
 * Draws sprites as textured quads and keeps one shared list of the enabled renderers. Enabling a
 * renderer or changing its sorting order marks the list unsorted, and InDrawOrder sorts it when
 * next asked. Render takes the sprite's corners to the screen, drops quads outside the view, then
 * maps texture coordinates onto the sprite's part of its texture. The list, flag and creation
 * counter are statics without locking, so callers must share one thread.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/textured_quad.h"
#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer)

namespace {

std::uint64_t s_nextCreationOrder = 0;

// The enabled renderers, in drawing order unless s_unsorted; removing one keeps the order.
std::vector<const SpriteRenderer*>& EnabledRenderers() {
  static std::vector<const SpriteRenderer*> renderers;
  return renderers;
}
bool s_unsorted = false;

// Tests the corners' bounding box, so a rotated quad may be kept though no part of it shows.
// Touching the view's edge counts as inside.
bool Outside(const std::array<Vector2, 4>& corners, const ScreenRect& view) {
  Vector2 low = corners[0];
  Vector2 high = corners[0];
  for (const Vector2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  const Vector2 viewHigh = view.Max();
  return high.x < view.Min.x || high.y < view.Min.y || low.x > viewHigh.x || low.y > viewHigh.y;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : _creationOrder(s_nextCreationOrder++) {}

SpriteRenderer::~SpriteRenderer() { std::erase(EnabledRenderers(), this); }

void SpriteRenderer::SetSortingOrder(int order) {
  if (order == _sortingOrder) return;
  _sortingOrder = order;
  s_unsorted = true;
}

void SpriteRenderer::OnEnable() {
  EnabledRenderers().push_back(this);
  s_unsorted = true;
}

// Erasing keeps the others in order, so no new sort is needed.
void SpriteRenderer::OnDisable() { std::erase(EnabledRenderers(), this); }

const std::vector<const SpriteRenderer*>& SpriteRenderer::InDrawOrder() {
  auto& renderers = EnabledRenderers();
  if (s_unsorted) {
    std::sort(renderers.begin(), renderers.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
      if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
      // std::sort is not stable; the unique creation number keeps ties from changing places
      // between sorts.
      return a->_creationOrder < b->_creationOrder;
    });
    s_unsorted = false;
  }
  return renderers;
}

void SpriteRenderer::Render(IGraphics& graphics, const Matrix4x4& worldToScreen, const ScreenRect& view) const {
  if (!_sprite) return;
  const Vector2 size = _sprite->GetSize();
  // Puts the pivot at the origin: a 2 by 1 sprite with pivot (0.5, 0.5) runs from (-1, -0.5) to
  // (1, 0.5).
  const Vector2 low = -_sprite->GetPivot() * size;
  const Vector2 high = low + size;
  // Flipping mirrors the quad about the pivot; the texture keeps its coordinates.
  const Vector2 mirror{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
  const std::array<Vector2, 4> local{low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)};

  const Matrix4x4 toScreen = worldToScreen * GetTransform().GetLocalToWorldMatrix();
  TexturedQuad quad;
  for (std::size_t i = 0; i < 4; ++i) quad.Corners[i] = Vector2(toScreen * Vector4(local[i] * mirror, 0.0f, 1.0f));
  if (Outside(quad.Corners, view)) return;
  const Vector2 uvFrom = _material.GetTextureOffset();
  const Vector2 uvTo = uvFrom + _material.GetTextureScale();
  quad.Uvs = {uvFrom, Vector2(uvTo.x, uvFrom.y), uvTo, Vector2(uvFrom.x, uvTo.y)};

  const Vector2 spriteMin = _sprite->GetUvMin();
  const Vector2 spriteSpan = _sprite->GetUvMax() - spriteMin;
  const auto draw = [&](TexturedQuad& piece) {
    // Turns 0..1 across the sprite into its part of the texture, in place, so each piece must pass
    // through here just once.
    for (Vector2& uv : piece.Uvs) uv = spriteMin + uv * spriteSpan;
    graphics.DrawQuad(_sprite->GetTexture(), piece.Corners, piece.Uvs, _color);
  };
  // Most sprites show their texture once, as it is: no pieces to work out.
  if (uvFrom == Vector2(0.0f) && uvTo == Vector2(1.0f)) {
    draw(quad);
    return;
  }
  for (TexturedQuad& piece : SplitRepeating(quad)) draw(piece);
}

}  // namespace Engine
