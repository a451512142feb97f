#pragma once

// How a label's text fits its box on the screen: at the largest whole pixel size from
// the style's size down to `minPixelSize` at which the text (wrapped to the box's width
// when the style wraps) fits the box; when even the smallest does not, cut so that it
// ends in "…" if `ellipsis` allows, else left to run over.
//
//   TextFit fit = FitText(graphics, "Короче перезарядка", style, 14, true, box.Size);
//   style.Size = fit.PixelSize;
//   graphics.DrawText(fit.Text, style, box);
//
// Every size is measured by the backend, so the answer is the layout that draws.

#include <string>
#include <string_view>

#include "engine/render/graphics.h"

namespace Engine {

struct TextFit {
  // What to draw: the text, or its beginning and "…".
  std::string Text;
  float PixelSize = 0;
  // The size the drawn text takes.
  Vector2 Extent{0.0f};
  // The whole text is drawn inside the box.
  bool Whole = true;
};

TextFit FitText(IGraphics& graphics, std::string_view text, const TextStyle& style, float minPixelSize, bool ellipsis,
                const Vector2& box);

}  // namespace Engine
