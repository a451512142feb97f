#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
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

void SpriteRenderer::Render(IGraphics& graphics, const Camera& camera) const {
  if (!_sprite) return;
  const Vector2 size = _sprite->GetSize();
  const Vector2 low = -_sprite->GetPivot() * size;
  const Vector2 high = low + size;
  // Flipping mirrors the quad about the pivot; the texture keeps its coordinates.
  const Vector2 mirror{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
  const std::array<Vector2, 4> local{low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)};

  const Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
  TexturedQuad quad;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector4 world = toWorld * Vector4(local[i] * mirror, 0.0f, 1.0f);
    quad.Corners[i] = Vector2(camera.WorldToScreenPoint(Vector3(world)));
  }
  const Vector2 uvFrom = _material.GetTextureOffset();
  const Vector2 uvTo = uvFrom + _material.GetTextureScale();
  quad.Uvs = {uvFrom, Vector2(uvTo.x, uvFrom.y), uvTo, Vector2(uvFrom.x, uvTo.y)};

  const Vector2 spriteMin = _sprite->GetUvMin();
  const Vector2 spriteSpan = _sprite->GetUvMax() - spriteMin;
  for (TexturedQuad& piece : SplitRepeating(quad)) {
    for (Vector2& uv : piece.Uvs) uv = spriteMin + uv * spriteSpan;
    graphics.DrawQuad(_sprite->GetTexture(), piece.Corners, piece.Uvs, _color);
  }
}

}  // namespace Engine
