/*
 * Finds the size and wording at which a text fits a box by asking the backend to measure
 * candidates. FitText first tries the full size, then searches the smaller whole sizes, and only
 * then searches for how many characters can stay before an ellipsis. Both searches share
 * LargestFitting, which halves the range at each step. Measurer answers whether a candidate fits,
 * and CutText builds the shortened candidates with their colours intact.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/console/rich_text.h"

namespace Engine {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

class Measurer {
 public:
  // The style is copied because Measure overwrites its size; the graphics object is only
  // referenced and must outlive the measurer.
  Measurer(IGraphics& graphics, const TextStyle& style, const Vector2& box)
      : _graphics(graphics), _style(style), _box(box) {}

  Vector2 Measure(std::string_view text, float pixelSize) {
    _style.Size = pixelSize;
    return _graphics.MeasureText(text, _style, _style.Wrap ? _box.x : 0.0f);
  }
  bool Fits(const Vector2& extent) const { return extent.x <= _box.x && extent.y <= _box.y; }

 private:
  IGraphics& _graphics;
  TextStyle _style;
  Vector2 _box;
};

// The text cut after any of its visible characters, its markup kept.
class CutText {
 public:
  explicit CutText(std::string_view text) : _runs(ParseRichText(text)) {
    for (std::size_t run = 0; run < _runs.size(); ++run) {
      const std::string& chars = _runs[run].Text;
      for (std::size_t byte = 1; byte <= chars.size(); ++byte) {
        // UTF-8 continuation bytes look like 10xxxxxx, and a cut before one would split a
        // character. For "aé", three bytes long, the ends are 1 and 3, never 2.
        const bool continues = byte < chars.size() && (static_cast<unsigned char>(chars[byte]) & 0xC0u) == 0x80u;
        if (!continues) _ends.push_back({run, byte});
      }
    }
  }

  std::size_t Characters() const { return _ends.size(); }

  // The first `count` characters without the spaces that would end them, then "…".
  std::string Shortened(std::size_t count) const {
    const End end = count == 0 ? End{0, 0} : _ends[count - 1];
    // Runs after the one holding the cut are dropped; that one is kept and trimmed next, so the
    // ellipsis takes its colour.
    std::vector<RichTextRun> kept(_runs.begin(), _runs.begin() + static_cast<std::ptrdiff_t>(end.Run) + 1);
    std::string& last = kept.back().Text;
    last.resize(end.Byte);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t' || last.back() == '\n')) last.pop_back();
    last += kEllipsis;
    return Joined(kept);
  }

 private:
  struct End {
    std::size_t Run;
    std::size_t Byte;
  };

  static std::string Joined(const std::vector<RichTextRun>& runs) {
    std::string text;
    for (const RichTextRun& run : runs) {
      if (!run.Color) {
        text += run.Text;
        continue;
      }
      // Exactly enough: 8 characters of "<color=#", 8 hex digits, ">" and the terminating zero
      // make 18.
      char open[18];
      std::snprintf(open, sizeof open, "<color=#%08X>", static_cast<unsigned>(*run.Color));
      text += open + run.Text + "</color>";
    }
    return text;
  }

  std::vector<RichTextRun> _runs;
  std::vector<End> _ends;
};

// The largest value in [low, high] for which `fits` holds, when it holds for all values
// below some point and none above.
template <class Fits>
std::optional<long> LargestFitting(long low, long high, Fits fits) {
  // Stays empty when nothing fits or the range is empty. Sizes 30 to 47 take at most 5
  // measurements.
  std::optional<long> best;
  while (low <= high) {
    const long middle = low + (high - low) / 2;
    if (fits(middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

}  // namespace

TextFit FitText(IGraphics& graphics, std::string_view text, const TextStyle& style, float minPixelSize, bool ellipsis,
                const Vector2& box) {
  Measurer measurer(graphics, style, box);
  const long largest = std::max(1L, std::lround(style.Size));
  // The clamp needs its lower bound not above its upper one, which holds because `largest` is at
  // least 1.
  const long smallest = std::clamp(std::lround(minPixelSize), 1L, largest);
  TextFit fit{std::string(text), static_cast<float>(largest), measurer.Measure(text, static_cast<float>(largest))};
  if (measurer.Fits(fit.Extent)) return fit;

  // `largest` has just failed, so the search ends one below it. When `smallest` equals `largest`
  // the range is empty and the text counts as not fitting.
  const auto size = LargestFitting(smallest, largest - 1, [&](long pixels) {
    return measurer.Fits(measurer.Measure(text, static_cast<float>(pixels)));
  });
  fit.PixelSize = static_cast<float>(size.value_or(smallest));
  fit.Extent = measurer.Measure(text, fit.PixelSize);
  if (size) return fit;
  fit.Whole = false;
  if (!ellipsis) return fit;

  // The whole text does not fit, so the cut keeps fewer characters than it has.
  const CutText cut(text);
  const auto kept = LargestFitting(0, static_cast<long>(cut.Characters()) - 1, [&](long count) {
    return measurer.Fits(measurer.Measure(cut.Shortened(static_cast<std::size_t>(count)), fit.PixelSize));
  });
  // If no cut fits, the ellipsis stands alone, even where it runs over the box itself.
  fit.Text = cut.Shortened(static_cast<std::size_t>(kept.value_or(0)));
  fit.Extent = measurer.Measure(fit.Text, fit.PixelSize);
  return fit;
}

}  // namespace Engine
