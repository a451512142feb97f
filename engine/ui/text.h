#pragma once

// A label: text with colour markup (<color=#RRGGBB>), laid out inside its rectangle.
//
//   {"$type": "Text", "Text": "Coins: <color=#FFD700>120</color>", "FontSize": 48,
//    "Alignment": "MiddleLeft", "Color": [1, 1, 1, 1]}
//
// FontSize is in canvas units. "Font" names a font resource ("Fonts/Title"); without one the
// backend's default font draws. OutlineWidth (canvas units) rims the glyphs in OutlineColor:
//
//   {"$type": "Text", "Text": "+1", "FontSize": 72, "OutlineWidth": 5, "OutlineColor": [0.2, 0.1, 0, 1]}

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float GetFontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignment GetAlignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  bool GetWrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
  float GetOutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { _outlineWidth = width; }

  // Height in canvas units the text takes at the rectangle's width; the rectangle's own
  // height without a graphics backend to measure with.
  float GetPreferredHeight() const;
  void Draw(IGraphics& graphics, float alpha) const override;

 private:
  // The style in screen pixels.
  TextStyle PixelStyle(float alpha) const;

  std::string _text;
  float _fontSize = 24.0f;
  TextAlignment _alignment = TextAlignment::MiddleCenter;
  bool _wrap = true;
  std::shared_ptr<Font> _font;
  float _outlineWidth = 0.0f;
  Color _outlineColor = Color::Black();

  ENGINE_NAMED_FIELDS_WITH_BASE(Graphic, (Text, _text), (FontSize, _fontSize), (Alignment, _alignment), (Wrap, _wrap),
                                (Font, _font), (OutlineWidth, _outlineWidth), (OutlineColor, _outlineColor))
};

}  // namespace Engine
