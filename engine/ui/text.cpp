/*
 * Turns a label's canvas-unit settings into a screen-pixel style and draws its text at a size that
 * fits the rectangle. PixelStyle feeds both measuring and drawing, so the two agree on font, wrap
 * and scale. Draw and GetFit go through FitIn, which keeps the last fit in a memo and measures
 * again only when an input it compares has changed.
 */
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
  // The outline fades with the glyphs: an opaque outline under a tint of alpha 0.5 is drawn at
  // 0.5.
  style.OutlineColor.a *= style.Tint.a;
  return style;
}

float Text::GetPreferredHeight() const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return 0.0f;
  IGraphics* graphics = IGraphics::Current();
  if (graphics == nullptr) return rect->GetSize().y;
  // The style is in pixels, so the wrap width must be too. Measuring uses the full FontSize, not
  // the shrunken size Draw may pick.
  const float wrapWidth = _wrap ? rect->GetScreenRect().Size.x : 0.0f;
  const Vector2 pixels = graphics->MeasureText(_text, PixelStyle(1.0f), wrapWidth);
  const float scale = rect->GetPixelsPerUnit().y;
  return scale != 0 ? pixels.y / scale : 0.0f;
}

const TextFit& Text::FitIn(IGraphics& graphics) const {
  const RectTransform* rect = GetRectTransform();
  const TextStyle style = PixelStyle(1.0f);
  const Vector2 box = rect ? rect->GetScreenRect().Size : Vector2(0.0f);
  // Without a minimum both ends of the size range are equal, so FitText has no smaller size to
  // try.
  const float minPixelSize = _minFontSize > 0 ? _minFontSize * (rect ? rect->GetPixelsPerUnit().y : 1.0f) : style.Size;
  // Alpha is not compared, so a fading label keeps its fit.
  const bool same = _fit.Graphics == &graphics && _fit.Text == _text && _fit.Box == box &&
                    _fit.PixelSize == style.Size && _fit.MinPixelSize == minPixelSize &&
                    _fit.TextFont == style.TextFont && _fit.Wrap == _wrap && _fit.Ellipsis == _ellipsis;
  if (!same) {
    // The values must stand in the order FitMemo declares its fields. References returned earlier
    // see the new fit.
    _fit = {&graphics, _text, box, style.Size, minPixelSize, style.TextFont, _wrap, _ellipsis,
            FitText(graphics, _text, style, minPixelSize, _ellipsis, box)};
  }
  return _fit.Fit;
}

TextFit Text::GetFit() const {
  IGraphics* graphics = IGraphics::Current();
  if (graphics == nullptr || GetRectTransform() == nullptr) return {_text, PixelStyle(1.0f).Size};
  return FitIn(*graphics);
}

void Text::Draw(IGraphics& graphics, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr || _text.empty()) return;
  const TextFit& fit = FitIn(graphics);
  TextStyle style = PixelStyle(alpha);
  // PixelStyle gives the full size, so the fitted one has to replace it before drawing.
  style.Size = fit.PixelSize;
  graphics.DrawText(fit.Text, style, rect->GetScreenRect());
}

}  // namespace Engine
