#pragma once

// Text with colour markup broken into lines of coloured segments and measured with a
// font face; both backends lay text out through it, so headless layout matches the
// window's. A word that changes colour midway may wrap at the change.

#include <SDL_ttf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math_types.h"
#include "engine/render/graphics.h"

namespace Engine {

struct TextSegment {
  std::string Text;
  // 0xRRGGBBAA from the markup; empty for the style's colour.
  std::optional<std::uint32_t> Color;
  // Left edge relative to the line's left edge, and width, in pixels.
  float X = 0;
  float Width = 0;
};

struct TextLine {
  std::vector<TextSegment> Segments;
  float Width = 0;
};

class TextLayout {
 public:
  // No face (a font that failed to open) lays out as nothing, zero by zero.
  static TextLayout Build(std::string_view text, TTF_Font* face, float wrapWidth);
  // The size of the text in the style's face: IGraphics::MeasureText of every backend.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth);

  const std::vector<TextLine>& Lines() const { return _lines; }
  Vector2 GetSize() const;
  float GetLineHeight() const { return _fontHeight; }
  // Top-left corner of a line placed inside `box` (screen space, y up).
  Vector2 LineTopLeft(std::size_t line, const ScreenRect& box, TextAlignment alignment) const;

 private:
  friend class LineBreaker;

  std::vector<TextLine> _lines;
  float _fontHeight = 0;
  float _lineSkip = 0;
};

struct FontFace {
  TTF_Font* Face = nullptr;
  // Names the font file and size, for caches of rendered text.
  std::string Key;
};

// The style's face: its font (or the default font) at its size; no face if none opens.
FontFace ResolveFace(const TextStyle& style);

}  // namespace Engine
