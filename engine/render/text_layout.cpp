/*
 * Breaks marked-up text into lines of coloured segments, measures them and places them in a box.
 * Build feeds each run of one colour to a LineBreaker, which collects words and holds back the
 * spaces before them until it knows which line the word goes on. Finish then sets the final
 * positions and widths, so it must come last and once. GetSize and LineTopLeft work from those
 * results.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/console/rich_text.h"
#include "engine/render/font.h"

namespace Engine {

namespace {

// Empty text and text SDL_ttf fails to measure both count as zero wide.
float MeasureWidth(TTF_Font* face, const std::string& text) {
  int width = 0;
  int height = 0;
  if (text.empty() || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) return 0;
  return static_cast<float>(width);
}

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t Utf8PrefixBytes(std::string_view text, int count) {
  // Each step takes a lead byte and the continuation bytes (10xxxxxx) after it, so a cut never
  // falls inside a character: two characters of "aéb" are 3 bytes.
  std::size_t bytes = 0;
  for (int i = 0; i < count && bytes < text.size(); ++i) {
    ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0u) == 0x80u) ++bytes;
  }
  return bytes;
}

}  // namespace

// Greedy line filling: words go on the current line while it stays within the wrap
// width; a word wider than the whole width is split between characters.
class LineBreaker {
 public:
  // Starts with one empty line, so _lines.back() is valid from the first word on.
  LineBreaker(TTF_Font* face, float wrapWidth) : _face(face), _wrap(wrapWidth) { _layout._lines.emplace_back(); }

  // Going byte by byte is fine for UTF-8, since the separators never occur inside a multi-byte
  // character. Pending spaces outlive the run, so a space before a colour change is kept.
  void AddRun(const RichTextRun& run) {
    std::string word;
    for (const char c : run.Text) {
      if (c == '\n') {
        FlushWord(word, run.Color);
        // Spaces just before a line break are dropped.
        _spaces.clear();
        _layout._lines.emplace_back();
      } else if (c == ' ' || c == '\t') {
        FlushWord(word, run.Color);
        _spaces.push_back(' ');
      } else {
        word.push_back(c);
      }
    }
    FlushWord(word, run.Color);
  }

  TextLayout Finish() {
    auto& lines = _layout._lines;
    // Text without a word or line break, even if it has spaces, ends with no lines and so has zero
    // size.
    if (lines.size() == 1 && lines[0].Segments.empty()) lines.clear();
    for (auto& line : lines) {
      float x = 0;
      for (auto& segment : line.Segments) {
        segment.X = x;
        // Measured again here because Append skips measuring when wrapping is off.
        segment.Width = MeasureWidth(_face, segment.Text);
        x += segment.Width;
      }
      line.Width = x;
    }
    _layout._fontHeight = static_cast<float>(TTF_FontHeight(_face));
    _layout._lineSkip = static_cast<float>(TTF_FontLineSkip(_face));
    return std::move(_layout);
  }

 private:
  void FlushWord(std::string& word, const std::optional<std::uint32_t>& color) {
    if (word.empty()) return;
    std::string text = _spaces + word;
    _spaces.clear();
    if (_wrap > 0 && !_layout._lines.back().Segments.empty() && WidthWith(_layout._lines.back(), text, color) > _wrap) {
      // A wrapped line starts at its word: the spaces before it go.
      _layout._lines.emplace_back();
      text = word;
    }
    if (_wrap > 0 && _layout._lines.back().Segments.empty() && MeasureWidth(_face, text) > _wrap) {
      // Passes the word without its leading spaces.
      SplitLongWord(word, color);
    } else {
      Append(_layout._lines.back(), text, color);
    }
    word.clear();
  }

  // Fills lines with as many characters as fit, starting on the current (empty) line.
  void SplitLongWord(std::string_view word, const std::optional<std::uint32_t>& color) {
    while (!word.empty()) {
      int extent = 0;
      int count = 0;
      const std::string rest(word);
      TTF_MeasureUTF8(_face, rest.c_str(), static_cast<int>(_wrap), &extent, &count);
      // At least one character is taken even if none fits; otherwise the loop would never end in a
      // very narrow box.
      const std::size_t bytes = Utf8PrefixBytes(word, std::max(1, count));
      Append(_layout._lines.back(), std::string(word.substr(0, bytes)), color);
      word.remove_prefix(bytes);
      // The last piece leaves its line open, so the next word can follow on it.
      if (!word.empty()) _layout._lines.emplace_back();
    }
  }

  float WidthWith(const TextLine& line, const std::string& text, const std::optional<std::uint32_t>& color) const {
    const TextSegment& last = line.Segments.back();
    // Text of the same colour joins the last segment, so the two are measured as one string:
    // kerning can make that differ from the sum of the parts.
    if (last.Color == color) return line.Width - last.Width + MeasureWidth(_face, last.Text + text);
    return line.Width + MeasureWidth(_face, text);
  }

  void Append(TextLine& line, const std::string& text, const std::optional<std::uint32_t>& color) {
    if (line.Segments.empty() || line.Segments.back().Color != color) line.Segments.push_back({{}, color});
    TextSegment& last = line.Segments.back();
    last.Text += text;
    if (_wrap <= 0) return;
    // Swaps the segment's old width for its new one: a line of 80 whose last segment grows from 30
    // to 45 becomes 95.
    line.Width -= last.Width;
    last.Width = MeasureWidth(_face, last.Text);
    line.Width += last.Width;
  }

  TTF_Font* _face;
  float _wrap;
  TextLayout _layout{};
  std::string _spaces;
};

TextLayout TextLayout::Build(std::string_view text, TTF_Font* face, float wrapWidth) {
  if (face == nullptr) return {};
  LineBreaker breaker(face, wrapWidth);
  for (const auto& run : ParseRichText(text)) breaker.AddRun(run);
  return breaker.Finish();
}

Vector2 TextLayout::GetSize() const {
  if (_lines.empty()) return Vector2(0.0f);
  float width = 0;
  for (const auto& line : _lines) width = std::max(width, line.Width);
  // The line skip counts between lines and the font height once: three lines with height 16 and
  // skip 20 take 16 + 40 = 56.
  return {width, _fontHeight + _lineSkip * static_cast<float>(_lines.size() - 1)};
}

Vector2 TextLayout::LineTopLeft(std::size_t line, const ScreenRect& box, TextAlignment alignment) const {
  // Alignment values run in rows of three, top to bottom and left to right: 5 gives row 1, column
  // 2, the middle right.
  const int row = static_cast<int>(alignment) / 3;
  const int column = static_cast<int>(alignment) % 3;
  const float height = GetSize().y;
  const float top = box.Min.y + box.Size.y;
  // The block's top edge, y up. A block 56 high in a box from 0 to 100 starts at 100, 78 or 56 for
  // top, middle or bottom.
  const float blockTop = row == 0 ? top : row == 1 ? top - (box.Size.y - height) / 2 : box.Min.y + height;
  const float width = _lines[line].Width;
  const float left = column == 0   ? box.Min.x
                     : column == 1 ? box.Min.x + (box.Size.x - width) / 2
                                   : box.Min.x + box.Size.x - width;
  // Whole pixels keep glyphs sharp.
  return {std::round(left), std::round(blockTop - _lineSkip * static_cast<float>(line))};
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  return Build(text, ResolveFace(style).Face, wrapWidth).GetSize();
}

FontFace ResolveFace(const TextStyle& style) {
  // Rounds to whole sizes, at least 1: 12.5 becomes 13 and 0.2 becomes 1. The key uses the rounded
  // size, so styles that round alike share it.
  const int size = std::max(1, static_cast<int>(std::lround(style.Size)));
  std::shared_ptr<Font> fallback;
  const Font* font = style.TextFont;
  if (font == nullptr) {
    fallback = Font::GetDefault();
    font = fallback.get();
  }
  if (font == nullptr) return {};
  return {font->GetFace(size), font->GetFile().string() + "#" + std::to_string(size)};
}

}  // namespace Engine
