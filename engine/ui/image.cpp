#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(Image)

void Image::Draw(IGraphics& graphics, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  static constexpr std::array<Vector2, 4> kWholeTexture{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
  const Texture* texture = _sprite ? _sprite->GetTexture() : nullptr;
  graphics.DrawQuad(texture, rect->GetWorldCorners(), kWholeTexture, Tinted(alpha));
}

}  // namespace Engine
