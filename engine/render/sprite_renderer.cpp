#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/textured_quad.h"
#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer)

namespace {

std::uint64_t s_nextCreationOrder = 0;

std::vector<const SpriteRenderer*>& EnabledRenderers() {
  static std::vector<const SpriteRenderer*> renderers;
  return renderers;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : _creationOrder(s_nextCreationOrder++) {}

SpriteRenderer::~SpriteRenderer() { std::erase(EnabledRenderers(), this); }

void SpriteRenderer::OnEnable() { EnabledRenderers().push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(EnabledRenderers(), this); }

std::vector<const SpriteRenderer*> SpriteRenderer::InDrawOrder() {
  auto ordered = EnabledRenderers();
  std::sort(ordered.begin(), ordered.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
    return a->_creationOrder < b->_creationOrder;
  });
  return ordered;
}

void SpriteRenderer::Render(IGraphics& graphics, const Matrix4x4& worldToScreen) const {
  if (!_sprite) return;
  const Vector2 size = _sprite->GetSize();
  const Vector2 low = -_sprite->GetPivot() * size;
  const Vector2 high = low + size;
  // Flipping mirrors the quad about the pivot; the texture keeps its coordinates.
  const Vector2 mirror{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
  const std::array<Vector2, 4> local{low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)};

  const Matrix4x4 toScreen = worldToScreen * GetTransform().GetLocalToWorldMatrix();
  TexturedQuad quad;
  for (std::size_t i = 0; i < 4; ++i) quad.Corners[i] = Vector2(toScreen * Vector4(local[i] * mirror, 0.0f, 1.0f));
  const Vector2 uvFrom = _material.GetTextureOffset();
  const Vector2 uvTo = uvFrom + _material.GetTextureScale();
  quad.Uvs = {uvFrom, Vector2(uvTo.x, uvFrom.y), uvTo, Vector2(uvFrom.x, uvTo.y)};

  const Vector2 spriteMin = _sprite->GetUvMin();
  const Vector2 spriteSpan = _sprite->GetUvMax() - spriteMin;
  const auto draw = [&](TexturedQuad& piece) {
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
