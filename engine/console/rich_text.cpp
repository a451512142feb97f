/*
 * Splits marked-up text into runs of one colour each. ParseRichText walks the text once and asks
 * ReadTag at each position whether a known tag starts there; colour tags push and pop a stack
 * whose top colours the run that follows, and whatever is not a known tag stays in the text as
 * written. StripRichText joins the texts of the same runs.
 */
#include "engine/console/rich_text.h"

#include <charconv>

namespace Engine {

namespace {

std::optional<std::uint32_t> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // from_chars stops at the first character that is not a hex digit, so the end check is what
  // rejects "12345G".
  if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
  // Six digits get full alpha: FF8000 becomes 0xFF8000FF.
  return hex.size() == 6 ? (value << 8) | 0xFFu : value;
}

struct Tag {
  std::size_t Length = 0;
  enum class Kind { OpenColor, CloseColor, Style } Type = Kind::Style;
  std::optional<std::uint32_t> Color;
};

// The longest tag this markup knows, "<color=#RRGGBBAA>".
constexpr std::size_t kMaxTagLength = 17;

// The tag starting at text[0], if text starts with one this markup knows. Only the
// length of the longest tag is looked at, so a text of many "<" stays linear.
std::optional<Tag> ReadTag(std::string_view text) {
  if (text.empty() || text[0] != '<') return std::nullopt;
  const auto close = text.substr(0, kMaxTagLength).find('>');
  if (close == std::string_view::npos) return std::nullopt;
  const auto body = text.substr(1, close - 1);
  Tag tag;
  tag.Length = close + 1;
  if (body == "/color") {
    tag.Type = Tag::Kind::CloseColor;
    return tag;
  }
  if (body == "b" || body == "/b" || body == "i" || body == "/i") return tag;
  if (body.starts_with("color=#")) {
    tag.Color = ParseHexColor(body.substr(7));
    if (!tag.Color) return std::nullopt;
    tag.Type = Tag::Kind::OpenColor;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text) {
  std::vector<RichTextRun> runs(1);
  std::vector<std::uint32_t> colors;
  auto startRun = [&] {
    std::optional<std::uint32_t> color;
    if (!colors.empty()) color = colors.back();
    // An empty run is recoloured in place, so neighbouring tags leave no empty runs between them.
    if (runs.back().Text.empty()) {
      runs.back().Color = color;
    } else {
      runs.push_back({{}, color});
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    if (const auto tag = ReadTag(text.substr(i))) {
      if (tag->Type == Tag::Kind::OpenColor) colors.push_back(*tag->Color);
      // A closing tag with no open colour pops nothing, but it is still removed from the text and
      // still ends the run.
      if (tag->Type == Tag::Kind::CloseColor && !colors.empty()) colors.pop_back();
      if (tag->Type != Tag::Kind::Style) startRun();
      i += tag->Length;
      continue;
    }
    runs.back().Text.push_back(text[i++]);
  }
  // A colour tag at the very end leaves an empty last run. The first run is kept, so empty input
  // gives one empty run.
  if (runs.size() > 1 && runs.back().Text.empty()) runs.pop_back();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const auto& run : ParseRichText(text)) plain += run.Text;
  return plain;
}

}  // namespace Engine
