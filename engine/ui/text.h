#pragma once

// A label: text with colour markup (<color=#RRGGBB>), laid out inside its rectangle.
//
//   {"$type": "Text", "Text": "Coins: <color=#FFD700>120</color>", "FontSize": 48,
//    "Alignment": "MiddleLeft", "Color": [1, 1, 1, 1], "MinFontSize": 30, "Ellipsis": true}
//
// FontSize is in canvas units. "Font" names a font resource ("Fonts/Title"); without one the
// backend's default font draws. A text that does not fit the rectangle at FontSize (wrapped
// to its width when Wrap is set) is drawn smaller, down to MinFontSize (0: never smaller);
// one that does not fit even then ends in "…" where it leaves the rectangle with Ellipsis
// set, and runs over without. OutlineWidth (canvas units) rims the glyphs in OutlineColor:
//
//   {"$type": "Text", "Text": "+1", "FontSize": 72, "OutlineWidth": 5, "OutlineColor": [0.2, 0.1, 0, 1]}

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_fit.h"

namespace Engine {

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float GetFontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  float GetMinFontSize() const { return _minFontSize; }
  void SetMinFontSize(float size) { _minFontSize = size; }
  bool GetEllipsis() const { return _ellipsis; }
  void SetEllipsis(bool ellipsis) { _ellipsis = ellipsis; }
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
  // How the text draws in its rectangle as it stands now, in screen pixels, measured by
  // the current backend; without one (or a rectangle) the text as it is, unmeasured.
  TextFit GetFit() const;
  void Draw(IGraphics& graphics, float alpha) const override;

 private:
  // The fit last worked out and what it was worked out for.
  struct FitMemo {
    const IGraphics* Graphics = nullptr;
    std::string Text;
    Vector2 Box{0.0f};
    float PixelSize = 0;
    float MinPixelSize = 0;
    const Font* TextFont = nullptr;
    bool Wrap = false;
    bool Ellipsis = false;
    TextFit Fit;
  };

  // The style in screen pixels.
  TextStyle PixelStyle(float alpha) const;
  const TextFit& FitIn(IGraphics& graphics) const;

  std::string _text;
  float _fontSize = 24.0f;
  float _minFontSize = 0.0f;
  bool _ellipsis = false;
  TextAlignment _alignment = TextAlignment::MiddleCenter;
  bool _wrap = true;
  std::shared_ptr<Font> _font;
  float _outlineWidth = 0.0f;
  Color _outlineColor = Color::Black();
  mutable FitMemo _fit;

  ENGINE_NAMED_FIELDS_WITH_BASE(Graphic, (Text, _text), (FontSize, _fontSize), (MinFontSize, _minFontSize),
                                (Ellipsis, _ellipsis), (Alignment, _alignment), (Wrap, _wrap), (Font, _font),
                                (OutlineWidth, _outlineWidth), (OutlineColor, _outlineColor))
};

}  // namespace Engine
