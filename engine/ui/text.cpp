#include "engine/ui/text.h"

#include "engine/render/font.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(Text)

TextStyle Text::PixelStyle(float alpha) const {
  const RectTransform* rect = GetRectTransform();
  const float pixelsPerUnit = rect ? rect->GetPixelsPerUnit().y : 1.0f;
  TextStyle style;
  style.TextFont = _font.get();
  style.Size = _fontSize * pixelsPerUnit;
  style.Tint = Tinted(alpha);
  style.Alignment = _alignment;
  style.Wrap = _wrap;
  style.OutlineWidth = _outlineWidth * pixelsPerUnit;
  style.OutlineColor = _outlineColor;
  style.OutlineColor.a *= style.Tint.a;
  return style;
}

float Text::GetPreferredHeight() const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return 0.0f;
  IGraphics* graphics = IGraphics::Current();
  if (graphics == nullptr) return rect->GetSize().y;
  const float wrapWidth = _wrap ? rect->GetScreenRect().Size.x : 0.0f;
  const Vector2 pixels = graphics->MeasureText(_text, PixelStyle(1.0f), wrapWidth);
  const float scale = rect->GetPixelsPerUnit().y;
  return scale != 0 ? pixels.y / scale : 0.0f;
}

void Text::Draw(IGraphics& graphics, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr || _text.empty()) return;
  graphics.DrawText(_text, PixelStyle(alpha), rect->GetScreenRect());
}

}  // namespace Engine
