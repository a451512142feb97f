#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(Image)

void Image::Draw(IGraphics& graphics, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  const Vector2 uvMin = _sprite ? _sprite->GetUvMin() : Vector2(0.0f);
  const Vector2 uvMax = _sprite ? _sprite->GetUvMax() : Vector2(1.0f);
  const std::array<Vector2, 4> uvs{uvMin, Vector2(uvMax.x, uvMin.y), uvMax, Vector2(uvMin.x, uvMax.y)};
  const Texture* texture = _sprite ? _sprite->GetTexture() : nullptr;
  graphics.DrawQuad(texture, rect->GetWorldCorners(), uvs, Tinted(alpha));
}

}  // namespace Engine
